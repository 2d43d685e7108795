/*
 * Holds the records of the item generators, their spawn conditions and their weights, and the
 * edits that add or remove them. The manager owns a list of generators, a shared weight list and
 * an optional multi-drop record; each generator in turn owns its optional single conditions and
 * its lists of repeatable ones. Constructors read a JSON tree from the top down and GetJsonData
 * writes it back, usually skipping values that say nothing. The edits work on the records in
 * memory and mostly report through a bool whether anything changed.
 */
#include "match3/model/config/item_generator_configs.h"

#include "match3/model/config/config_reader.h"

namespace match3 {
namespace {

constexpr int kDefaultWeight = 1000;

// A record that is already there is left as it is, with its values, and the result is false.
template <class T>
bool AddIfAbsent(std::optional<T>& record) {
    if (record) {
        return false;
    }
    record.emplace();
    return true;
}

// Returns true in every case, so that it can stand in the same condition chains as AddIfAbsent.
template <class T>
bool Append(std::vector<T>& list) {
    list.emplace_back();
    return true;
}

// The empty case must be caught, since pop_back on an empty vector is undefined.
template <class T>
bool RemoveLast(std::vector<T>& list) {
    if (list.empty()) {
        return false;
    }
    list.pop_back();
    return true;
}

// Entries of weight 0 or less exist only in memory: they are gone after a save and a load, and the
// positions of later entries move up.
Json WriteWeights(const std::vector<ElementWeightConfig>& weights) {
    Json list = Json::Array();
    for (const ElementWeightConfig& entry : weights) {
        if (entry.weight > 0) {
            list.Add(entry.GetJsonData());
        }
    }
    return list;
}

} // namespace

ElementWeightConfig::ElementWeightConfig(const Json& json) {
    const ConfigReader in(json);
    in.Required("element", element);
    in.Required("weight", weight);
}

Json ElementWeightConfig::GetJsonData() const {
    return ConfigWriter().Always("element", element).Always("weight", weight).Done();
}

// The JSON value is the list itself and not an object with a key, so it is read without a
// ConfigReader.
WeightedItemsConfig::WeightedItemsConfig(const Json& json) {
    ReadValue(json, weights);
}

// Appends without clearing: a second call would leave twelve entries, two for each colour.
// CreateWeightedItemsConfigByOldConfig below does clear first.
void WeightedItemsConfig::CreateDefaultWeightedItemsConfig() {
    using enum ElementColor;
    for (const ElementColor color : {Blue, Green, Yellow, Red, Brown, Purple}) {
        weights.emplace_back(ElementConfig(ElementType::Jelly, color), kDefaultWeight);
    }
}

void WeightedItemsConfig::CreateWeightedItemsConfigByOldConfig(const std::vector<int>& colorWeights) {
    weights.clear();
    for (int i = 0; i < std::ssize(colorWeights); ++i) {
        // Entry i of the old list belongs to colour i + 1. Old weights 5, 0, 3 become colours 1, 2
        // and 3 with those weights; the zero is kept here but not written.
        weights.emplace_back(ElementConfig(ElementType::Jelly, static_cast<ElementColor>(i + 1)), colorWeights[i]);
    }
}

bool WeightedItemsConfig::Remove() {
    return RemoveLast(weights);
}

Json WeightedItemsConfig::GetJsonData() const {
    return WriteWeights(weights);
}

// Unlike the shared list above, a generator's own weights come in an object, because a mode goes
// with them.
GeneratorWeightedItemsConfig::GeneratorWeightedItemsConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("elemWeights", weights);
    in.Optional("mode", mode);
}

Json GeneratorWeightedItemsConfig::GetJsonData() const {
    return Json::Object({{"mode", mode}, {"elemWeights", WriteWeights(weights)}});
}

ItemGenerateConditionDefaultConfig::ItemGenerateConditionDefaultConfig(const Json& json) {
    for (const Json& item : ListOf(json)) {
        const ConfigReader in(item);
        // The names refer to the new entry inside the vector, so the reads below fill it in place.
        // They are used only until the next round, when adding another entry may move the storage.
        auto& [element, data] = entries.emplace_back();
        in.Required("element", element);
        in.Optional("maxLimit", data.maxLimit);
        in.Optional("maxSpawnPerRound", data.maxSpawnPerRound);
        in.Optional("maxSpawnTotal", data.maxSpawnTotal);
        in.Optional("reductionRate", data.reductionRate);
    }
}

// Proposes the next weighted element that has no condition yet, going by count and not by
// comparing elements. With weights Blue 1000, Green 0 and Red 500 and one condition present, Green
// is passed over and Red is taken. Once there are as many conditions as positive weights, the new
// one is for a Popcorn jelly.
void ItemGenerateConditionDefaultConfig::AddByWeightedItem(const WeightedItemsConfig& weightedItems) {
    ElementConfig next(ElementType::Jelly, ElementColor::Popcorn);
    std::size_t seen = 0;
    for (const auto& [element, weight] : weightedItems.weights) {
        // The order of the two tests matters: an element without weight must not advance the
        // counter.
        if (weight > 0 && seen++ == entries.size()) {
            next = ElementConfig(element.type, element.color, element.hp, element.subType);
        }
    }
    entries.emplace_back(next, DefaultConditionData());
}

// An index outside the list is ignored.
void ItemGenerateConditionDefaultConfig::Remove(int index) {
    if (index >= 0 && index < std::ssize(entries)) {
        entries.erase(entries.begin() + index);
    }
}

// A maxSpawnTotal of 0 is a setting of its own and is written, while 0 in the two limits before it
// is left out. A reductionRate of 100 is left out as well.
Json ItemGenerateConditionDefaultConfig::GetJsonData() const {
    Json list = Json::Array();
    for (const auto& [element, data] : entries) {
        list.Add(ConfigWriter()
                     .Always("element", element)
                     .IfPositive("maxLimit", data.maxLimit)
                     .IfPositive("maxSpawnPerRound", data.maxSpawnPerRound)
                     .When(data.maxSpawnTotal >= 0, "maxSpawnTotal", data.maxSpawnTotal)
                     .When(data.reductionRate != 100, "reductionRate", data.reductionRate)
                     .Done());
    }
    return list;
}

ItemGenerateConditionElimConfig::ItemGenerateConditionElimConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("element", element);
    // The file keys say Spawn where the fields say Gene. Renaming a field is harmless, but
    // changing a key would make existing files lose the setting.
    in.Optional("maxSpawnPerRound", maxGenePerRound);
    in.Optional("maxSpawnTotal", maxGeneTotal);
    in.Optional("maxOnBoard", maxOnBoard);
    in.Optional("continuesElimStop", continuesElimStop);
}

Json ItemGenerateConditionElimConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("element", element)
        .IfPositive("maxSpawnPerRound", maxGenePerRound)
        .IfPositive("maxSpawnTotal", maxGeneTotal)
        .IfPositive("maxOnBoard", maxOnBoard)
        .IfTrue("continuesElimStop", continuesElimStop)
        .Done();
}

ItemGenerateConditionKeepConfig::ItemGenerateConditionKeepConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("element", element);
    in.Optional("minOnBoard", minOnBoard);
    in.Optional("maxOnBoard", maxOnBoard);
    in.Optional("startSpawn", startSpawn);
    in.Optional("expectedMoves", expectedMoves);
}

Json ItemGenerateConditionKeepConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("element", element)
        .IfPositive("minOnBoard", minOnBoard)
        .IfPositive("maxOnBoard", maxOnBoard)
        .IfPositive("startSpawn", startSpawn)
        .IfAny("expectedMoves", expectedMoves)
        .Done();
}

ItemGenerateConditionPresetQueueConfig::ItemGenerateConditionPresetQueueConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("presetQueue", elements);
    in.Optional("cycleTimes", cycleTimes);
}

// A new entry starts as a blue jelly, to be changed afterwards.
void ItemGenerateConditionPresetQueueConfig::Add() {
    elements.emplace_back(ElementType::Jelly, ElementColor::Blue);
}

bool ItemGenerateConditionPresetQueueConfig::Remove() {
    return RemoveLast(elements);
}

Json ItemGenerateConditionPresetQueueConfig::GetJsonData() const {
    return ConfigWriter().Always("presetQueue", elements).Always("cycleTimes", cycleTimes).Done();
}

ItemGenerateConditionRoundConfig::ItemGenerateConditionRoundConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("element", element);
    in.Optional("maxSpawnPerRound", maxGenePerRound);
    in.Optional("maxSpawnTotal", maxGeneTotal);
    in.OptionalNumbers("initCountDown", initCountDown);
    in.Optional("minInterval", minInterval);
    in.Optional("maxInterval", maxInterval);
}

Json ItemGenerateConditionRoundConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("element", element)
        .IfPositive("maxSpawnPerRound", maxGenePerRound)
        .IfPositive("maxSpawnTotal", maxGeneTotal)
        .IfAny("initCountDown", initCountDown)
        .IfPositive("minInterval", minInterval)
        .IfPositive("maxInterval", maxInterval)
        .Done();
}

MultiDropModeConfig::MultiDropModeConfig(const Json& json) {
    const ConfigReader in(json);
    // The key is initCount here, but initCountDown in the round condition, although both fill a
    // field of the same name.
    in.OptionalNumbers("initCount", initCountDown);
    in.Optional("minInterval", minInterval);
    in.Optional("maxInterval", maxInterval);
    in.Optional("maxSpawnPerRound", maxSpawnPerRound);
}

// Writes all four values even when they are 0, unlike the conditions above.
Json MultiDropModeConfig::GetJsonData() const {
    return Json::Object({{"initCount", initCountDown},
                         {"minInterval", minInterval},
                         {"maxInterval", maxInterval},
                         {"maxSpawnPerRound", maxSpawnPerRound}});
}

ItemGeneratorConfig::ItemGeneratorConfig(const Json& json) {
    const ConfigReader in(json);
    in.Optional("generatorID", generatorID);
    in.Optional("geneRedCarpetRolls", GeneRedCarpetRolls);
    in.Optional("geneConditionDefault", defaultConfig);
    in.Optional("geneConditionPresetQueue", presetQueueConfig);
    in.Optional("geneConditionElim", elimConfigs);
    in.Optional("geneConditionRound", roundConfigs);
    in.Optional("geneConditionKeep", keepConfigs);
    in.Optional("generatorWeights", weightConfig);
}

// At most one branch acts, as the names differ. The single conditions give false when they exist
// already, the lists can take any number, and an unknown name gives false.
bool ItemGeneratorConfig::AddGeneratorCondition(std::string_view name) {
    return (name == "default" && AddIfAbsent(defaultConfig)) ||
           (name == "presetQueue" && AddIfAbsent(presetQueueConfig)) || (name == "elim" && Append(elimConfigs)) ||
           (name == "round" && Append(roundConfigs)) || (name == "keep" && Append(keepConfigs));
}

// The two single conditions report true even if there was nothing to remove; the lists report
// false when empty. From a list the last condition goes, whichever was added by hand or read from
// a file.
bool ItemGeneratorConfig::RemoveGeneratorCondition(std::string_view name) {
    if (name == "default") {
        defaultConfig.reset();
        return true;
    }
    if (name == "presetQueue") {
        presetQueueConfig.reset();
        return true;
    }
    return (name == "elim" && RemoveLast(elimConfigs)) || (name == "round" && RemoveLast(roundConfigs)) ||
           (name == "keep" && RemoveLast(keepConfigs));
}

Json ItemGeneratorConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("generatorID", generatorID)
        .Always("geneRedCarpetRolls", GeneRedCarpetRolls)
        .IfPresent("geneConditionDefault", defaultConfig)
        .IfPresent("geneConditionPresetQueue", presetQueueConfig)
        .IfAny("geneConditionElim", elimConfigs)
        .IfAny("geneConditionRound", roundConfigs)
        .IfAny("geneConditionKeep", keepConfigs)
        .IfPresent("generatorWeights", weightConfig)
        .Done();
}

// Runs the default constructor first, so what it sets up stays in force for keys that the file
// lacks.
ItemGeneratorManagerConfig::ItemGeneratorManagerConfig(const Json& json) : ItemGeneratorManagerConfig() {
    const ConfigReader in(json);
    in.Optional("UseNewMethod", useNewMethod);
    in.Optional("itemGenerators", itemGenerators);
    in.Optional("weightedItems", weightedItems);
    in.Optional("multiDrop", multiDrop);
    in.Optional("minRedCarpetOnBoard", MinRedCarpetOnBoard);
    in.Optional("continuesRedCarpetRollsStop", ContinuesRedCarpetRollsStop);
}

void ItemGeneratorManagerConfig::AddGenerator() {
    ItemGeneratorConfig& generator = itemGenerators.emplace_back();
    // Counted after the new generator is in the list, so ids start at 1. Only the last generator
    // can be removed, so a list built by these calls keeps the ids 1 to n without gaps: after
    // removing number 3, the next one added is 3 again.
    generator.generatorID = engine::CountOf(itemGenerators);
    // A new generator starts with the default condition, so AddGeneratorCondition with "default"
    // returns false for it until that is removed.
    generator.defaultConfig.emplace();
}

bool ItemGeneratorManagerConfig::RemoveGenerator() {
    return RemoveLast(itemGenerators);
}

bool ItemGeneratorManagerConfig::AddMultiDrop() {
    return AddIfAbsent(multiDrop);
}

bool ItemGeneratorManagerConfig::RemoveMultiDrop() {
    // Empties the record and tells in the same step whether there was one.
    return std::exchange(multiDrop, std::nullopt).has_value();
}

Json ItemGeneratorManagerConfig::GetJsonData() const {
    return ConfigWriter()
        .Always("UseNewMethod", useNewMethod)
        .IfAny("itemGenerators", itemGenerators)
        .Always("weightedItems", weightedItems)
        .IfPresent("multiDrop", multiDrop)
        .Always("minRedCarpetOnBoard", MinRedCarpetOnBoard)
        .Always("continuesRedCarpetRollsStop", ContinuesRedCarpetRollsStop)
        .Done();
}

// Draws against the marked part of the whole weight: with 30 of 100, the draws 0 to 29 count as
// marked. With no marked weight the answer is false without a draw, so the random sequence does
// not advance.
bool ElementColorPairWeight::RandomMarked() const {
    return markedColorWeight != 0 && engine::Random::Range(0, normalAndMarkedColorWeight) < markedColorWeight;
}

} // namespace match3
