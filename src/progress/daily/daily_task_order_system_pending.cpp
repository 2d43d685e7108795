/*
 * InitSystem and AddJigsawTaskAction only call engine::Pending, while IsSystemInitialized also
 * returns an empty value, false, which keeps the daily orders' button hidden on the main panel.
 */
#include "progress/daily/daily_task_order_system.h"

#include "engine/core/pending.h"

void DailyTaskOrderSystem::InitSystem() {
    engine::Pending("progress: daily tasks");
}

void DailyTaskOrderSystem::AddJigsawTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                               CategoryID) {
    engine::Pending("progress: daily tasks");
}

bool DailyTaskOrderSystem::IsSystemInitialized() const {
    engine::Pending("progress: daily tasks");
    return {};
}
