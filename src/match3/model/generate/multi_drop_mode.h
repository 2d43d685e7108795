#pragma once

#include <any>

#include "match3/model/config/item_generator_configs.h"
#include "match3/model/generate/generate_condition.h"

namespace match3 {

// Every few swaps, makes the default conditions drop each jelly twice in a row for one round.
class MultiDropMode : public engine::SharedObject {
public:
    using Condition = Ref<const IGenerateCondition>;

    static constexpr int MAX_CONTINUOUS_DROP = 2;

    explicit MultiDropMode(const MultiDropModeConfig& conf);

    void BindGenerateCondition(const Condition& condition) { m_runs.Set(condition, {}); }
    // The jelly that the condition is to repeat now, if any.
    Shared<ElementPrototype> TryGetElementPrototype(const Condition& condition);
    // Notes what the condition has drawn.
    void RegisterElementPrototype(const Condition& condition, const Shared<ElementPrototype>& prototype);

    void OnDestroy();
    std::string GetDebugInfo() const;

private:
    struct Run {
        int spawnCount = 0;
        Shared<ElementPrototype> prototype;
    };

    void OnSuccessfulSwitch(const std::any&);
    void CountSpawn(Run& run);

    SwapCountdown m_countdown;
    int m_maxLimit;
    bool m_activeThisRound;
    engine::OrderedMap<Condition, Run> m_runs;
};

} // namespace match3
