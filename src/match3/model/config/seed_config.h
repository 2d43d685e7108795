#pragma once

#include <set>

#include "match3/model/config/generator_configs.h"
#include "match3/model/config/grid_config.h"
#include "match3/model/config/item_generator_configs.h"

namespace match3 {

using ColorWeights = engine::OrderedMap<ElementColor, int>;

// How many collections of one type and shape are to appear.
struct CollectRandomConfigUnit {
    CollectionType type = CollectionType::None;
    int rowSpan = 0;
    int colSpan = 0;
    int numInConf = 0;
};

// Which of a board's possible collections are drawn for an attempt.
struct CollectRandomConfig {
    engine::OrderedMap<std::string, int> collNumConf; // By keys such as "Mice_2_1".
    std::vector<CollectRandomConfigUnit> confList;
    std::set<GridPosition> presetCollR; // The anchors to fall back on when no draw fits.

    // Reads "collR" and "presetCollR" from a seed object.
    void ParseJson(const Json& seed);
    // The value of "collR"; the preset positions are not written.
    Json GetJsonData() const;

private:
    void AddUnit(const std::string& key, const Json& count);
};

// The colour weights of the start colouring, where they differ from those of the refill.
struct InitUnmatchConfig {
    ColorWeights colorWeights;

    InitUnmatchConfig() = default;
    explicit InitUnmatchConfig(const Json& json);

    // Switches between no weights and equal weights for the usual colours.
    void Add();
    Json GetJsonData() const;
};

// What fish go for first.
struct FishTargetFinderConfig {
    bool priorityBasedOnRemainNum = false;
    ObstacleType forcedObstacleType = ObstacleType::None;
    ElementType forcedElementType = ElementType::None;

    FishTargetFinderConfig() = default;
    explicit FishTargetFinderConfig(const Json& json);
    void UpdateJsonData(Json& object) const;
    Json GetJsonData() const;
};

// One layout of a level: its boards and everything that decides what falls into them.
struct SeedConfig {
    int seedId = 0;
    std::vector<GridConfig> grids;
    CollectRandomConfig collR;
    std::optional<LevelGenerateWeightConfig> levelGenerator;
    std::vector<GeneratorConfig> generators;
    std::optional<FishTargetFinderConfig> fishTargetFinder;
    std::optional<ItemGeneratorManagerConfig> itemGeneratorManager;
    std::optional<InitUnmatchConfig> initUnmatchConf;

    SeedConfig() = default;
    explicit SeedConfig(const Json& json);

    // Null when there is none.
    const GridConfig* GetGridConfig(int id) const;
    void AddGridConfig(GridConfig grid);
    // The ids of the grids, as texts.
    std::vector<std::string> GetGridList() const;
    Json GetJsonData() const;
};

} // namespace match3
