#pragma once

#include "economy/currency_id.h"
#include "game/facts/fact.h"

#include <string>

namespace facts {

// The wallet has given out an amount, or had it taken at once by what was bought.
struct Spent {
    CurrencyID currency = CurrencyID::NONE;
    int amount = 0;
    // What it was spent on, as analytics names it; empty when the caller gave none.
    std::string reason;
};

// The reactions to a spending in their order: the daily goals, every list of tasks, then what fills from spending.
enum class SpentStep { Goals, Tasks, Savings, End };

inline constinit Fact<Spent, SpentStep> OnSpent{Kept::WithNextSave};

// The wallet has taken in an amount: only what fitted under its cap.
struct Earned {
    CurrencyID currency = CurrencyID::NONE;
    int amount = 0;
    std::string reason;
};

inline constinit Fact<Earned> OnEarned{Kept::WithNextSave};

} // namespace facts
