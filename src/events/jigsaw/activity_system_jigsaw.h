#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;
enum class CategoryID;

// The jigsaw event.
class ActivitySystem_Jigsaw : public SingletonClass<ActivitySystem_Jigsaw> {
public:
    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    // False while the event is not running.
    bool TryAddJigsawCount(int count);
    void TaskCheck_RefreshHaveObjectGoals();
    void TaskCheck_HaveHealedLandTotal();
    bool IsUnlock() const;
    void RecordJigsawTaskContinueWin();
    void ResetJigsawTaskContinueWin();

    ActivityState ActivityState_ = ActivityState::None;
};
