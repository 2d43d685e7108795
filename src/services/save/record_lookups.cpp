/*
 * Translates between names and numeric codes for objects, tips and breeds, and copies a few values
 * out of the definition tables. The functions keep no state here: each one looks into a static
 * table of another class, so an answer depends on what that table holds at the time of the call.
 * Callers get plain values rather than pointers into the tables.
 */
#include "services/save/record_lookups.h"

#include "data/definitions/elves_breed_loader.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "garden/board/component_filled_with_death.h"
#include "progress/tips/tome_tip.h"

int RecordLookups::ObjectCode(const std::string& prefabName) {
    const auto definition = MatchObjectDefinition::Definitions[prefabName];
    return definition ? definition->Code : 0;
}

std::string RecordLookups::ObjectName(int code) {
    // ObjectCode gives 0 for an unknown prefab, so 0 and anything below it skip the table.
    return code > 0 ? MatchObjectDefinition::ObjCodeDict.Get(code) : std::string();
}

std::optional<int> RecordLookups::TipCode(const std::string& tipName) {
    const auto tip = TomeTip::Tips.Get(tipName);
    return tip ? std::optional(tip->Code) : std::nullopt;
}

std::string RecordLookups::TipName(int code) {
    return TomeTip::tipCodeDict.Get(code);
}

int RecordLookups::BreedCode(const std::string& breedId) {
    const auto breed = ElvesBreedLoader::ElvesBreedsDict.Get(breedId);
    return breed ? breed->Code : 0;
}

std::string RecordLookups::BreedId(int code) {
    return ElvesBreedLoader::breedCodeDict.Get(code);
}

std::optional<int> RecordLookups::SpawnCharges(const std::string& prefabName) {
    const auto definition = MatchObjectDefinition::Definitions[prefabName];
    // The order matters: each test follows a pointer that the one before it has checked.
    if (!definition || !definition->SpawnDefinition || definition->SpawnDefinition->HasInfiniteSpawns()) {
        return std::nullopt;
    }
    return definition->SpawnDefinition->SpawnCycleCharges;
}

std::optional<RecordLookups::DeadLevelValues> RecordLookups::DeadLevelOf(int level) {
    const auto entry = Component_FilledWithDeath::DeadLevels[level];
    if (!entry) {
        return std::nullopt;
    }
    return DeadLevelValues{entry->HP, entry->RevivalScore};
}
