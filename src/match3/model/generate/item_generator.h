#pragma once

#include "match3/model/generate/generate_condition.h"

namespace match3 {

class ElementModel;
class GenerateConditionDefault;

// What the generator cells of one id drop: a list of conditions, asked in the order of their priority.
class ItemGenerator {
public:
    ItemGenerator(std::vector<Shared<IGenerateCondition>> conditions, int generatorId);

    int ID;
    Shared<GenerateConditionDefault> conditionDefault; // May be empty.

    // Until the first round is set up, no condition is active.
    void Setup(bool basedOnSwap, bool startDone);
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition position);
    bool HasKeepGenerateCondition() const;
    void OnDestroy();
    std::string ToString() const;

private:
    std::vector<Shared<IGenerateCondition>> m_conditions;
    std::vector<Shared<IGenerateCondition>> m_activeConditions;
};

// Stands in for every generator once the cascades of a won level run long: plain jellies of all seven basic colours,
// whatever the level uses, so that the cascades die down.
class CommonItemGenerator {
public:
    CommonItemGenerator();

    Shared<ElementModel> GenerateElementModel() const;
    // Moves the last waiting colour among those that drop; false when none waits.
    bool AddOneColor();

    std::vector<ElementColor> waitingColors; // Nothing fills it.

private:
    std::vector<ElementColor> m_availableColors;
};

} // namespace match3
