#pragma once

#include "match3/model/config/item_generator_configs.h"
#include "match3/model/generate/element_prototype.h"

namespace match3 {

struct PrototypeWeight {
    Shared<ElementPrototype> prototype;
    int weight = 0;
};

// The refill weights that all generators of a level share.
struct WeightedItems {
    std::vector<PrototypeWeight> elemWeights;
    std::vector<ElementColor> SharedColors; // Every colour that has a weight.

    void InitElemWeights(const std::vector<ElementWeightConfig>& defaultWeights, ElementPrototypeHelper& epHelper);
    // The summed weights of plain and marked jellies.
    engine::OrderedMap<ElementColor, int> GetJellyColorWeights() const;
    engine::OrderedMap<ElementColor, ElementColorPairWeight> GetJellyColorWeightsWithMarkedJelly() const;
};

// The weights of one generator.
struct GeneratorWeightedItems {
    static constexpr int USE_SELF_MODE = 0; // Only these weights count.
    static constexpr int OVERRIDE_MODE = 1; // The level's weights count for whatever these do not describe.

    std::vector<PrototypeWeight> elemWeights;
    int mode = OVERRIDE_MODE;

    void Init(int newMode, const std::vector<ElementWeightConfig>& defaultWeights, ElementPrototypeHelper& epHelper);
};

} // namespace match3
