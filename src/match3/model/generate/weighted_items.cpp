#include "match3/model/generate/weighted_items.h"

namespace match3 {

void WeightedItems::InitElemWeights(const std::vector<ElementWeightConfig>& defaultWeights,
                                    ElementPrototypeHelper& epHelper) {
    for (const auto& [element, weight] : defaultWeights) {
        const Shared<ElementPrototype> prototype = epHelper.GetSharedPrototype(element);
        elemWeights.push_back({prototype, weight});
        if (prototype->Color != ElementColor::None && weight > 0) {
            engine::AddUnique(SharedColors, prototype->Color);
        }
    }
}

engine::OrderedMap<ElementColor, int> WeightedItems::GetJellyColorWeights() const {
    engine::OrderedMap<ElementColor, int> sums;
    for (const auto& [color, pair] : GetJellyColorWeightsWithMarkedJelly()) {
        sums.Set(color, pair.normalAndMarkedColorWeight);
    }
    return sums;
}

engine::OrderedMap<ElementColor, ElementColorPairWeight> WeightedItems::GetJellyColorWeightsWithMarkedJelly() const {
    engine::OrderedMap<ElementColor, ElementColorPairWeight> sums;
    for (const auto& [prototype, weight] : elemWeights) {
        const bool isMarked = prototype->Type == ElementType::MarkedJelly;
        if (isMarked || prototype->Type == ElementType::Jelly) {
            ElementColorPairWeight& sum = sums.GetOrAdd(prototype->Color);
            sum.normalAndMarkedColorWeight += weight;
            sum.markedColorWeight += isMarked ? weight : 0;
        }
    }
    return sums;
}

void GeneratorWeightedItems::Init(int newMode, const std::vector<ElementWeightConfig>& defaultWeights,
                                  ElementPrototypeHelper& epHelper) {
    mode = newMode;
    for (const auto& [element, weight] : defaultWeights) {
        elemWeights.push_back({epHelper.GetSharedPrototype(element), weight});
    }
}

} // namespace match3
