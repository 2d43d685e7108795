/*
 * Answers the call that counts a game action with engine::Pending, leaving its arguments unread.
 */
#include "progress/daily/seven_day_task_system.h"

#include "engine/core/pending.h"

void SevenDayTaskSystem::AddJigsawTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                             CategoryID) {
    engine::Pending("progress: daily tasks");
}
