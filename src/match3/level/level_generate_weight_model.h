#pragma once

#include "core/wq/math_util.h"
#include "match3/model/config/generator_configs.h"

namespace match3 {

// The colour weights and drop limits of the classic generators in the level being played.
struct LevelGenerateWeightModel {
    std::vector<int> levelColorWeight = std::vector<int>(kColorWeightCount, 1000); // Entry i is the colour i + 1.
    std::vector<GenerateTypeConfig> genTypeConfs;

    LevelGenerateWeightModel() = default;
    explicit LevelGenerateWeightModel(const LevelGenerateWeightConfig& conf)
        : levelColorWeight(conf.levelColorWeight), genTypeConfs(conf.genTypeConfs) {}

    ElementColor CreateRandomColor() const {
        return static_cast<ElementColor>(MathUtil::RandomByWeight(levelColorWeight) + 1);
    }
};

} // namespace match3
