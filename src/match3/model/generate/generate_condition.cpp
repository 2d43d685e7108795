/*
 * Holds the cap test and the swap countdown that generate conditions share.
 */
#include "match3/model/generate/generate_condition.h"

namespace match3 {

// A cap is reached at equality: with 3 per round, the fourth is refused.
bool GenerateLimits::IsReached(const ItemGenerateCounter& counter, const Shared<ElementPrototype>& prototype) const {
    return counter.roundGeneCount.Get(prototype) >= perRound || counter.totalGeneCount.Get(prototype) >= total ||
           counter.countsOnBoard.Get(prototype) >= onBoard;
}

SwapCountdown::SwapCountdown(const std::vector<int>& initialCounts, int min, int max)
    : initCount(RandomEntry(initialCounts)),
      minInterval(min == 0 && max == 0 ? MAX_COUNT : min),
      maxInterval(min == 0 && max == 0 ? MAX_COUNT : max),
      m_count(initCount) {
    ResetCounterIfDue();
}

bool SwapCountdown::CountSwap() {
    --m_count;
    ResetCounterIfDue();
    return m_isDue;
}

void SwapCountdown::ResetCounterIfDue() {
    m_isDue = m_count < 1;
    if (m_isDue) {
        // The upper end is exclusive, hence the + 1: intervals 2 to 4 draw 2, 3 or 4. Redrawing at
        // once leaves m_isDue to mark the round.
        m_count = engine::Random::Range(minInterval, std::min(maxInterval, MAX_COUNT) + 1);
    }
}

int RandomEntry(const std::vector<int>& values) {
    return values.empty() ? 0 : values[engine::Random::Range(0, engine::CountOf(values))];
}

} // namespace match3
