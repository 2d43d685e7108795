/*
 * Decides what a generator drops by asking a list of conditions in turn. The constructor sorts
 * them once, Setup picks those that take part in the round, and each request goes down that
 * shorter list until one yields a prototype. The common generator at the end is independent of
 * this and just draws among its colours.
 */
#include "match3/model/generate/item_generator.h"

#include "match3/model/generate/generate_condition_default.h"
#include "match3/model/generate/generate_conditions.h"
#include "match3/model/items/element_model.h"

namespace match3 {

ItemGenerator::ItemGenerator(std::vector<Shared<IGenerateCondition>> conditions, int generatorId)
    : ID(generatorId), m_conditions(std::move(conditions)) {
    // Highest priority first. The sort is stable, so conditions of equal priority, such as two
    // keep rules, stay in the order they were given.
    std::ranges::stable_sort(m_conditions, std::greater(),
                             [](const auto& condition) { return condition->GetPriority(); });
    for (const Shared<IGenerateCondition>& condition : m_conditions) {
        if (!conditionDefault) {
            conditionDefault = condition.As<GenerateConditionDefault>();
        }
    }
}

void ItemGenerator::Setup(bool basedOnSwap, bool startDone) {
    m_activeConditions.clear();
    for (const Shared<IGenerateCondition>& condition : m_conditions) {
        // Every condition is asked at each round, and one that declines is not consulted again
        // until the next Setup.
        if (condition->Setup(startDone, basedOnSwap)) {
            m_activeConditions.push_back(condition);
        }
    }
}

Shared<ElementPrototype> ItemGenerator::GenerateElementPrototype(GridPosition position) {
    for (const Shared<IGenerateCondition>& condition : m_activeConditions) {
        // A condition that is met may still yield nothing, and the next one is then tried.
        // IsConditionMet can change a condition's state, as in GenerateConditionElim, so it is
        // called once per request and only when the turn comes to it.
        if (const auto prototype =
                condition->IsConditionMet() ? condition->GenerateElementPrototype(position) : nullptr) {
            return prototype;
        }
    }
    return nullptr;
}

bool ItemGenerator::HasKeepGenerateCondition() const {
    return std::ranges::any_of(m_conditions, [](const Shared<IGenerateCondition>& condition) {
        return condition.As<GenerateConditionKeep>() != nullptr;
    });
}

void ItemGenerator::OnDestroy() {
    // Goes through the full list, since a condition that is inactive this round needs its clean-up
    // too.
    for (const Shared<IGenerateCondition>& condition : m_conditions) {
        condition->OnDestroy();
    }
}

std::string ItemGenerator::ToString() const {
    std::string text = "ItemGenerator:\n";
    for (const Shared<IGenerateCondition>& shared : m_conditions) {
        // typeid needs the object itself to give the concrete class; on the shared pointer it
        // would name the pointer's type.
        const IGenerateCondition& condition = *shared;
        text += engine::ReadableName(typeid(condition)) + "  ";
    }
    return text;
}

CommonItemGenerator::CommonItemGenerator() {
    for (int color = ToInt(ElementColor::Red); color <= ToInt(ElementColor::Pink); ++color) {
        m_availableColors.push_back(static_cast<ElementColor>(color));
    }
}

Shared<ElementModel> CommonItemGenerator::GenerateElementModel() const {
    // The upper bound is exclusive, so the index fits. The list is filled by the constructor and
    // only ever grows, so it is not empty.
    const int index = engine::Random::Range(0, engine::CountOf(m_availableColors));
    return ElementModel::CreateJelly(m_availableColors[index]);
}

bool CommonItemGenerator::AddOneColor() {
    if (waitingColors.empty()) {
        return false;
    }
    m_availableColors.push_back(waitingColors.back());
    waitingColors.pop_back();
    return true;
}

} // namespace match3
