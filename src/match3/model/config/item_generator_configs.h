#pragma once

#include <optional>
#include <vector>

#include "match3/model/config/layer_configs.h"

// The records of the item generators: what refills the board, and under which conditions.
namespace match3 {

struct ElementWeightConfig {
    ElementConfig element;
    int weight = 0;

    ElementWeightConfig() = default;
    ElementWeightConfig(ElementConfig element, int weight) : element(element), weight(weight) {}
    explicit ElementWeightConfig(const Json& json);
    Json GetJsonData() const;
};

// The weights that all generators of a seed share.
struct WeightedItemsConfig {
    std::vector<ElementWeightConfig> weights;

    WeightedItemsConfig() = default;
    explicit WeightedItemsConfig(const Json& json);

    // Adds jellies of six colours at equal weights.
    void CreateDefaultWeightedItemsConfig();
    // Replaces the entries by one jelly for each entry of a classic list of colour weights.
    void CreateWeightedItemsConfigByOldConfig(const std::vector<int>& colorWeights);
    bool Remove();
    Json GetJsonData() const;
};

// The weights of one generator; `mode` is one of GeneratorWeightedItems' modes.
struct GeneratorWeightedItemsConfig {
    std::vector<ElementWeightConfig> weights;
    int mode = 1;

    GeneratorWeightedItemsConfig() = default;
    explicit GeneratorWeightedItemsConfig(const Json& json);
    Json GetJsonData() const;
};

// The caps of one element in the ordinary weighted draw.
struct DefaultConditionData {
    int maxLimit = 0;          // On the board; 0 for no cap.
    int maxSpawnPerRound = 0;  // 0 for no cap.
    int maxSpawnTotal = 99999; // Below 0 for no cap.
    int reductionRate = 100;   // Percent of its weight that is left once its goal is met.
};

struct ItemGenerateConditionDefaultConfig {
    std::vector<std::pair<ElementConfig, DefaultConditionData>> entries;

    ItemGenerateConditionDefaultConfig() = default;
    explicit ItemGenerateConditionDefaultConfig(const Json& json);

    // Appends an entry for the next weighted element that has none yet.
    void AddByWeightedItem(const WeightedItemsConfig& weightedItems);
    void Remove(int index);
    Json GetJsonData() const;
};

// Keeps an element coming until the player eliminates one. Caps below 1 are unlimited.
struct ItemGenerateConditionElimConfig {
    ElementConfig element{ElementType::Jelly, ElementColor::Blue};
    int maxGenePerRound = 0;
    int maxGeneTotal = 0;
    int maxOnBoard = 0;
    bool continuesElimStop = false;

    ItemGenerateConditionElimConfig() = default;
    explicit ItemGenerateConditionElimConfig(const Json& json);
    Json GetJsonData() const;
};

// Keeps enough of a goal's element on the board to meet the goal with `expectedMoves` to spare.
struct ItemGenerateConditionKeepConfig {
    ElementConfig element{ElementType::MusicNote, ElementColor::Red};
    int minOnBoard = 1;
    int maxOnBoard = 0;
    int startSpawn = 0;
    std::vector<int> expectedMoves;

    ItemGenerateConditionKeepConfig() = default;
    explicit ItemGenerateConditionKeepConfig(const Json& json);
    Json GetJsonData() const;
};

// A fixed run of elements, played `cycleTimes` times.
struct ItemGenerateConditionPresetQueueConfig {
    std::vector<ElementConfig> elements;
    int cycleTimes = 1;

    ItemGenerateConditionPresetQueueConfig() = default;
    explicit ItemGenerateConditionPresetQueueConfig(const Json& json);

    void Add();
    bool Remove();
    Json GetJsonData() const;
};

// Spawns an element every few swaps. Caps below 1 are unlimited.
struct ItemGenerateConditionRoundConfig {
    ElementConfig element{ElementType::Jelly, ElementColor::Blue};
    int maxGenePerRound = 0;
    int maxGeneTotal = 0;
    std::vector<int> initCountDown;
    int minInterval = 0;
    int maxInterval = 0;

    ItemGenerateConditionRoundConfig() = default;
    explicit ItemGenerateConditionRoundConfig(const Json& json);
    Json GetJsonData() const;
};

// Every few swaps, jellies drop in pairs for one round.
struct MultiDropModeConfig {
    std::vector<int> initCountDown;
    int minInterval = 0;
    int maxInterval = 0;
    int maxSpawnPerRound = 50;

    MultiDropModeConfig() = default;
    explicit MultiDropModeConfig(const Json& json);
    Json GetJsonData() const;
};

struct ItemGeneratorConfig {
    int generatorID = 0;
    bool GeneRedCarpetRolls = false;
    std::optional<ItemGenerateConditionDefaultConfig> defaultConfig;
    std::optional<ItemGenerateConditionPresetQueueConfig> presetQueueConfig;
    std::vector<ItemGenerateConditionElimConfig> elimConfigs;
    std::vector<ItemGenerateConditionRoundConfig> roundConfigs;
    std::vector<ItemGenerateConditionKeepConfig> keepConfigs;
    std::optional<GeneratorWeightedItemsConfig> weightConfig;

    ItemGeneratorConfig() = default;
    explicit ItemGeneratorConfig(const Json& json);

    // The names are "default", "presetQueue", "elim", "round" and "keep".
    bool AddGeneratorCondition(std::string_view name);
    bool RemoveGeneratorCondition(std::string_view name);
    Json GetJsonData() const;
};

struct ItemGeneratorManagerConfig {
    bool useNewMethod = false; // When false, the seed's classic generators serve instead.
    std::vector<ItemGeneratorConfig> itemGenerators;
    WeightedItemsConfig weightedItems;
    std::optional<MultiDropModeConfig> multiDrop;
    int MinRedCarpetOnBoard = 0;
    bool ContinuesRedCarpetRollsStop = false;

    ItemGeneratorManagerConfig() { weightedItems.CreateDefaultWeightedItemsConfig(); }
    explicit ItemGeneratorManagerConfig(const Json& json);

    void AddGenerator();
    bool RemoveGenerator();
    bool AddMultiDrop();
    bool RemoveMultiDrop();
    Json GetJsonData() const;
};

// How much of a colour's weight belongs to its marked jelly.
struct ElementColorPairWeight {
    int markedColorWeight = 0;
    int normalAndMarkedColorWeight = 0;

    bool RandomMarked() const;
};

} // namespace match3
