#pragma once

#include "core/containers/registry.h"

// What shortens a creature's sleep in its home besides the buffs: rows that features add from their own folders, each
// giving its reduction in percent, which the home adds up.
namespace sleep_reductions {

struct SleepReductionRow {
    int place = 0;
    int (*percent)() = nullptr;
};

inline bool Add(SleepReductionRow row) {
    return Registry<SleepReductionRow>::Add(row);
}

inline int TotalPercent() {
    int total = 0;
    for (const SleepReductionRow& row : Registry<SleepReductionRow>::All())
        total += row.percent();
    return total;
}

} // namespace sleep_reductions
