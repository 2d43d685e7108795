#pragma once

#include <map>
#include <set>

#include "match3/model/generate/multi_drop_mode.h"
#include "match3/model/generate/weighted_items.h"

namespace match3 {

class TargetModel;

// Damps long runs of one colour from one generator cell.
class ContinuedDropLimiter {
public:
    // True once the colour has come five times in a row.
    bool ReachLimit(ElementColor color) const { return m_lastCount >= 4 && color == m_lastColor; }
    void CountColor(ElementColor color);

private:
    ElementColor m_lastColor = ElementColor::None;
    int m_lastCount = 0; // Repeats after the first.
};

// The ordinary refill: a weighted draw among the prototypes that are under their caps.
class GenerateConditionDefault : public IGenerateCondition {
public:
    struct Rules {
        engine::OrderedMap<Shared<ElementPrototype>, GenerateLimits> limits;
        // Factors on weights, which come into force when the prototype's goal is met.
        engine::OrderedMap<Shared<ElementPrototype>, float> reductionRates;
    };

    // The mode may be empty.
    GenerateConditionDefault(GenerateContext context, Rules rules, Shared<MultiDropMode> multiDropMode);

    std::vector<PrototypeWeight> selfElementWeights;
    std::set<ElementColor> countUnlimitedJelly; // The jelly colours that it refills without a total cap.

    void InitSelfElementWeights(const WeightedItems& levelWeights,
                                const std::optional<GeneratorWeightedItems>& ownWeights);

    bool IsConditionMet() override { return true; }
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition pos) override;
    int GetPriority() const override { return CON_DEFAULT; }
    void OnDestroy() override;

private:
    std::vector<PrototypeWeight> ListCandidates(const ContinuedDropLimiter& limiter) const;
    static Shared<ElementPrototype> GetRandomElementModelByWeights(const std::vector<PrototypeWeight>& candidates);
    bool ReachGenerateLimit(const Shared<ElementPrototype>& prototype) const;
    bool RelyOnReachGenerateLimit(const Shared<ElementPrototype>& prototype) const;
    int GetActualWeight(const Shared<ElementPrototype>& prototype, int weight) const;

    void HandleMovesLessThanClockCount();
    void OnLevelTargetSatisfied(const std::any& value);
    static bool TargetMatch(const ElementPrototype& prototype, const TargetModel& goal);

    GenerateContext m_context;
    Rules m_rules;
    Shared<MultiDropMode> m_multiDropMode;
    engine::OrderedMap<Shared<ElementPrototype>, float> m_activeReductionRate;
    std::map<GridPosition, ContinuedDropLimiter> m_colorLimiter;
};

} // namespace match3
