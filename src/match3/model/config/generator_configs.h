#pragma once

#include <optional>
#include <vector>

#include "match3/model/config/layer_configs.h"

// The records of the classic generators. In a list of colour weights, entry i belongs to the colour i + 1.
namespace match3 {

// At most `maxIn` elements of a type may be on the board at once.
struct GenerateTypeConfig {
    ElementType type = ElementType::Jelly;
    int maxIn = 0;

    GenerateTypeConfig() = default;
    explicit GenerateTypeConfig(const Json& json);
    void UpdateJsonData(Json& object) const;
    Json GetJsonData() const;
};

// The colour weights and drop limits of a whole seed.
struct LevelGenerateWeightConfig {
    std::vector<int> levelColorWeight;
    std::vector<GenerateTypeConfig> genTypeConfs;

    LevelGenerateWeightConfig() { Init(true); }
    explicit LevelGenerateWeightConfig(const Json& json);

    // Makes sure that there is a weight for every colour; `reset` drops what was there.
    void Init(bool reset);
    Json GetJsonData() const;
};

// One weighted kind of element that a generator makes.
struct GeneratorElementConfig {
    ElementType type = ElementType::Jelly;
    int subType = 0;
    int weight = 1;
    bool useCustom = false; // Keeps its own colour weights instead of the seed's.
    std::vector<int> colorWeights = std::vector<int>(kColorWeightCount);

    GeneratorElementConfig() = default;
    explicit GeneratorElementConfig(const Json& json);
    Json GetJsonData() const;
};

struct GeneratorConfig {
    int generatorId = -1;
    std::optional<std::vector<GeneratorElementConfig>> elements;
    int loopRound = 0; // Above 0: one element every so many rounds, from round `loopStart` on.
    int loopStart = 0;
    bool isGift = false; // Also makes what gifts release.

    GeneratorConfig() = default;
    explicit GeneratorConfig(const Json& json);

    // Hands the seed's colour weights to the elements without their own; it is an error when there are none to hand.
    void SetLevelColorWeight(const std::optional<LevelGenerateWeightConfig>& levelGenerator);
    Json GetJsonData() const;
};

} // namespace match3
