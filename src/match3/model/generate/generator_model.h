#pragma once

#include "match3/model/config/generator_configs.h"

namespace match3 {

class ElementModel;

// One weighted kind of a classic generator: a copy of its record, which the level may then retune.
using GenerateElementModel = GeneratorElementConfig;

// A classic generator: it draws a kind by weight, then a colour, and is loath to repeat its last colour.
class GeneratorModel {
public:
    static constexpr int MAX_RECURSION = 3;

    explicit GeneratorModel(const GeneratorConfig& conf = {});

    const int generatorId;
    std::vector<GenerateElementModel> elementModels;

    bool isGift() const { return m_isGift; }
    // Empty outside its rounds, or when every kind is at its cap.
    Shared<ElementModel> GenerateElement();
    // An index into `weights`, drawn again a few times while it is the forbidden one.
    static int GenRandomColor(const std::vector<int>& weights, int forbiddenIndex);

    // Makes every kind a jelly, and evens out the first six colours that are in use.
    void AverageJellyColor();
    // Gives every kind one more of the first six colours.
    void AddExtraCorlor();

    static Shared<ElementModel> GenerateCommonElement(ElementColor color);
    static Shared<ElementModel> GenerateDefaultElement();

private:
    bool PassLoopGate(int roundStep);

    bool m_isGift;
    int m_loopRound;
    int m_loopStart;
    bool m_loopRoundCreatedOnRound = false;
    int m_lastColorIndex = -1;
};

} // namespace match3
