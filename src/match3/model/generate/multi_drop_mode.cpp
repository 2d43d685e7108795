#include "match3/model/generate/multi_drop_mode.h"

#include "core/wq/model_binder.h"
#include "match3/model/model_prop_key.h"

namespace match3 {

MultiDropMode::MultiDropMode(const MultiDropModeConfig& conf)
    : m_countdown(conf.initCountDown, conf.minInterval, conf.maxInterval),
      m_maxLimit(conf.maxSpawnPerRound),
      m_activeThisRound(m_countdown.IsDue()) {
    ModelBinder::BindProp(ModelPropKey::SuccessfulSwitch, this, &MultiDropMode::OnSuccessfulSwitch);
}

void MultiDropMode::OnDestroy() {
    ModelBinder::UnbindProp(ModelPropKey::SuccessfulSwitch, this, &MultiDropMode::OnSuccessfulSwitch);
}

void MultiDropMode::OnSuccessfulSwitch(const std::any&) {
    m_activeThisRound = m_countdown.CountSwap();
    for (auto& [condition, run] : m_runs) {
        run = {};
    }
}

Shared<ElementPrototype> MultiDropMode::TryGetElementPrototype(const Condition& condition) {
    Run& run = m_runs.At(condition);
    if (!m_activeThisRound || run.spawnCount % MAX_CONTINUOUS_DROP == 0) {
        return nullptr;
    }
    CountSpawn(run);
    return run.prototype;
}

void MultiDropMode::RegisterElementPrototype(const Condition& condition, const Shared<ElementPrototype>& prototype) {
    if (m_activeThisRound && prototype->Type == ElementType::Jelly) {
        Run& run = m_runs.At(condition);
        CountSpawn(run);
        run.prototype = prototype;
    }
}

void MultiDropMode::CountSpawn(Run& run) {
    if (++run.spawnCount > m_maxLimit) {
        m_activeThisRound = false;
    }
}

std::string MultiDropMode::GetDebugInfo() const {
    return fmt::format("initCount:{} minInterval:{} maxInterval:{} maxDropPerRound:{} countDown:{}",
                       m_countdown.initCount, m_countdown.minInterval, m_countdown.maxInterval, m_maxLimit,
                       m_countdown.Count());
}

} // namespace match3
