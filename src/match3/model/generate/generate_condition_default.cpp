/*
 * Makes the ordinary refill element by a weighted draw. InitSelfElementWeights settles the weight
 * list first; each request then filters that list by caps, adjusts the weights and draws one
 * entry. Two notifications, for few moves left and for a goal met, only write factors into
 * m_activeReductionRate, which the next draw reads. A colour limiter for each position and an
 * optional multi-drop mode carry state from one draw to the next.
 */
#include "match3/model/generate/generate_condition_default.h"

#include "core/wq/model_binder.h"
#include "match3/level/level_model.h"
#include "match3/model/model_prop_key.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

// In override mode the generator's own entries come first, and a level entry joins only if no own
// entry has its type, colour and subtype; hit points are ignored. Own red 5 with level red 20 and
// blue 10 gives red 5 and blue 10. In a mode that is neither of the two, the list is empty and the
// condition yields nothing.
std::vector<PrototypeWeight> CombineWeights(const WeightedItems& level, const GeneratorWeightedItems& own) {
    if (own.mode == GeneratorWeightedItems::USE_SELF_MODE) {
        return own.elemWeights;
    }
    if (own.mode != GeneratorWeightedItems::OVERRIDE_MODE) {
        return {};
    }
    std::vector<PrototypeWeight> combined = own.elemWeights;
    std::ranges::copy_if(level.elemWeights, std::back_inserter(combined), [&own](const PrototypeWeight& entry) {
        return std::ranges::none_of(own.elemWeights, [&shared = *entry.prototype](const PrototypeWeight& each) {
            return each.prototype->ShallowMatches(shared.Type, shared.Color, shared.SubType);
        });
    });
    return combined;
}

// The range test relies on the order of the enum values between Red and MagicMirror.
bool IsColoredJelly(const ElementPrototype& prototype) {
    return (prototype.Type == ElementType::Jelly || prototype.Type == ElementType::MarkedJelly) &&
           prototype.Color >= ElementColor::Red && prototype.Color <= ElementColor::MagicMirror;
}

} // namespace

void ContinuedDropLimiter::CountColor(ElementColor color) {
    // Five reds in a row count 0, 1, 2, 3, 4, and 4 is where ReachLimit starts to hold. A
    // colourless element ends a run and never builds one.
    m_lastCount = color != ElementColor::None && color == m_lastColor ? m_lastCount + 1 : 0;
    m_lastColor = color;
}

GenerateConditionDefault::GenerateConditionDefault(GenerateContext context, Rules rules,
                                                   Shared<MultiDropMode> multiDropMode)
    : m_context(std::move(context)), m_rules(std::move(rules)), m_multiDropMode(std::move(multiDropMode)) {
    if (m_multiDropMode) {
        m_multiDropMode->BindGenerateCondition(this);
    }
    EventManager::RegisterEvent(LevelModel::MOVES_LESSTHAN_CLOCK, this,
                                &GenerateConditionDefault::HandleMovesLessThanClockCount);
    ModelBinder::BindProp(ModelPropKey::LevelTargetSatisfied, this, &GenerateConditionDefault::OnLevelTargetSatisfied);
}

// Mirrors the constructor: both registrations carry `this`, so they have to go before the object
// does.
void GenerateConditionDefault::OnDestroy() {
    EventManager::UnregisterEvent(LevelModel::MOVES_LESSTHAN_CLOCK, this,
                                  &GenerateConditionDefault::HandleMovesLessThanClockCount);
    ModelBinder::UnbindProp(ModelPropKey::LevelTargetSatisfied, this,
                            &GenerateConditionDefault::OnLevelTargetSatisfied);
}

void GenerateConditionDefault::InitSelfElementWeights(const WeightedItems& levelWeights,
                                                      const std::optional<GeneratorWeightedItems>& ownWeights) {
    selfElementWeights = ownWeights ? CombineWeights(levelWeights, *ownWeights) : levelWeights.elemWeights;
    for (const auto& [prototype, weight] : selfElementWeights) {
        // A jelly with weight 0 is left out, since this condition would not refill it.
        if (weight > 0 && IsColoredJelly(*prototype) && m_rules.limits.Get(prototype).total >= MAX_COUNT) {
            countUnlimitedJelly.insert(prototype->Color);
        }
    }
}

Shared<ElementPrototype> GenerateConditionDefault::GenerateElementPrototype(GridPosition pos) {
    // A repeated prototype returns before the caps are tested and before the colour limiter counts
    // it.
    if (const auto repeated = m_multiDropMode ? m_multiDropMode->TryGetElementPrototype(this) : nullptr) {
        return repeated;
    }
    ContinuedDropLimiter& limiter = m_colorLimiter[pos];
    const Shared<ElementPrototype> chosen = GetRandomElementModelByWeights(ListCandidates(limiter));
    if (!chosen) {
        // Leaving here keeps the limiter and the multi-drop mode as they were.
        return nullptr;
    }
    if (m_multiDropMode) {
        m_multiDropMode->RegisterElementPrototype(this, chosen);
    }
    limiter.CountColor(chosen->Color);
    return chosen;
}

std::vector<PrototypeWeight> GenerateConditionDefault::ListCandidates(const ContinuedDropLimiter& limiter) const {
    std::vector<PrototypeWeight> candidates;
    for (auto [prototype, weight] : selfElementWeights) {
        if (prototype->Type == ElementType::Key || prototype->Type == ElementType::Climber) {
            // The loop variables are copies, so the expansion does not touch the stored list.
            // Expanding before the tests lets them judge the concrete prototype, and a new one is
            // drawn for each request.
            prototype = m_context.epHelper->Expand(prototype);
        }
        // The wildcard's cap binds as well: once its count is used up, all colours that feed it
        // drop out together, even those below their own caps.
        if (!prototype || RelyOnReachGenerateLimit(prototype) || ReachGenerateLimit(prototype) ||
            ReachGenerateLimit(prototype->CountedEp)) {
            continue;
        }
        candidates.push_back(
            {prototype, limiter.ReachLimit(prototype->Color) ? 1 : GetActualWeight(prototype, weight)});
    }
    return candidates;
}

// Empty when nothing has a weight.
Shared<ElementPrototype>
GenerateConditionDefault::GetRandomElementModelByWeights(const std::vector<PrototypeWeight>& candidates) {
    int sum = 0;
    for (const PrototypeWeight& candidate : candidates) {
        sum += candidate.weight;
    }
    // Walks the weights until the drawn number falls inside one. With 3, 0 and 5 the draw is 0 to
    // 7; a draw of 4 passes the first with 1 left, skips the 0 and lands on the third.
    int rest = engine::Random::Range(0, sum);
    for (const auto& [prototype, weight] : candidates) {
        if (weight > rest) {
            return prototype;
        }
        rest -= weight;
    }
    return nullptr;
}

bool GenerateConditionDefault::ReachGenerateLimit(const Shared<ElementPrototype>& prototype) const {
    const GenerateLimits* limits = m_rules.limits.Find(prototype);
    return limits && limits->IsReached(*m_context.counter, prototype);
}

// A key is of no use without a door, nor a ticket without a train.
bool GenerateConditionDefault::RelyOnReachGenerateLimit(const Shared<ElementPrototype>& prototype) const {
    return m_context.counter->GetBoardRelyOnCounts(prototype) == 0;
}

int GenerateConditionDefault::GetActualWeight(const Shared<ElementPrototype>& prototype, int weight) const {
    // The prototype's own factor wins over that of its wildcard. Truncation can remove an entry:
    // factor 0.5 turns weight 5 into 2, but weight 1 into 0. Negative results are raised to 0,
    // which the cumulative draw needs.
    const float* own = m_activeReductionRate.Find(prototype);
    const float* factor = own ? own : m_activeReductionRate.Find(prototype->CountedEp);
    return std::max(factor ? engine::TruncateToInt(*factor * static_cast<float>(weight)) : weight, 0);
}

// A new clock could no longer run out, so none comes.
void GenerateConditionDefault::HandleMovesLessThanClockCount() {
    for (const PrototypeWeight& entry : selfElementWeights) {
        if (entry.prototype->Type == ElementType::Clock) {
            m_activeReductionRate.Set(entry.prototype, 0);
        }
    }
}

void GenerateConditionDefault::OnLevelTargetSatisfied(const std::any& value) {
    // The cast throws unless the value holds exactly a Shared<TargetModel>.
    const auto& goal = std::any_cast<const Shared<TargetModel>&>(value);
    for (const auto& [prototype, factor] : m_rules.reductionRates) {
        if (TargetMatch(*prototype, *goal)) {
            m_activeReductionRate.TryAdd(prototype, factor);
        }
    }
}

// Notes match by type alone, whatever their kind. Others also need the goal's colour and subtype
// 0; passing the prototype's own type makes that part of the comparison trivially true.
bool GenerateConditionDefault::TargetMatch(const ElementPrototype& prototype, const TargetModel& goal) {
    return goal.IsFor(prototype.Type) &&
           (prototype.Type == ElementType::MusicNote || prototype.ShallowMatches(prototype.Type, goal.Color(), 0));
}

} // namespace match3
