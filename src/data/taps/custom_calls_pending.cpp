/*
 * Defines members of CustomCalls that only report to engine::Pending, all under the same label,
 * and leave their arguments untouched. The two lookups then return an empty value, so no name
 * leads to a hook through them. custom_calls.cpp defines the same members, so one program can link
 * only one of the two.
 */
#include "data/taps/custom_calls.h"

#include "engine/core/pending.h"

// The empty braces make a null pointer, the same answer that the header gives for an unknown name,
// so callers must check before calling.
auto CustomCalls::FindHook(std::string_view) -> Hook {
    engine::Pending("data: definitions and loot");
    return {};
}

// Null here too, whatever the name.
auto CustomCalls::FindDestroyedHook(std::string_view) -> DestroyedHook {
    engine::Pending("data: definitions and loot");
    return {};
}

void CustomCalls::NeighborHealerActivate(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::NeighborHealerActivate_Tapped(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_CurrencyStorage(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Destroyed_CurrencyStorage(const Ref<DrawnObject>&, DeathReasonID) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Destroyed_MonsterHome(const Ref<DrawnObject>&, DeathReasonID) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_GoldChest_SetCustomLootContents(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_GoldVault_SetCustomLootContents(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_TimeBundleChest(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_ProgressionDupe_Case(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_Weekend1_Photo(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}

void CustomCalls::Created_DragonGrass_1_Root(const Ref<DrawnObject>&) {
    engine::Pending("data: definitions and loot");
}
