#pragma once

#include "data/definitions/category_id.h"
#include "progress/goals/game_action_type_id.h"

#include <string>

// Reports an action without a target object to every list of tasks that counts such: the jigsaw event, the event
// shop's two, the daily orders and the seven-day tasks. A category, or the name of what the action was on, narrows the
// tasks that it counts for.
void ReportToTaskLists(GameActionTypeID actionType, int count, CategoryID category = CategoryID::NONE,
                       const std::string& targetName = {});
