/*
 * Passes one action on to five task counters with the same count, category and name. Coin spending
 * takes the same path, through a subscription made during static initialisation.
 */
#include "progress/goals/task_lists.h"

#include "data/definitions/category_id.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "game/facts/wallet_facts.h"
#include "progress/daily/daily_task_order_system.h"
#include "progress/daily/seven_day_task_system.h"

void ReportToTaskLists(GameActionTypeID actionType, int count, CategoryID category, const std::string& targetName) {
    ActivitySystem_Jigsaw::Instance().AddJigsawTaskAction(actionType, nullptr, targetName, count, category);
    ActivitySystem_EventShop::Instance().AddShopTaskAction(actionType, nullptr, targetName, count, category);
    ActivitySystem_EventShop::Instance().AddProgressTaskAction(actionType, nullptr, targetName, count, category);
    DailyTaskOrderSystem::Instance().AddJigsawTaskAction(actionType, nullptr, targetName, count, category);
    SevenDayTaskSystem::Instance().AddJigsawTaskAction(actionType, nullptr, targetName, count, category);
}

namespace {

// Coins spent count for the tasks that ask for spending.
void CountCoinsSpent(const facts::Spent& spent) {
    // Spending in another currency is dropped; this one is reported without a category or a name.
    if (spent.currency == CurrencyID::Emblems)
        ReportToTaskLists(GameActionTypeID::CoinSpend, spent.amount);
}

// The comma expression subscribes first and then yields true. The constant exists for that side
// effect, and nothing here reads it.
[[maybe_unused]] const bool kCountsSpending =
    (facts::OnSpent.Subscribe(facts::SpentStep::Tasks, &CountCoinsSpent), true);

} // namespace
