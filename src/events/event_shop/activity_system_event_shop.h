#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;
enum class CategoryID;

// The event with a points shop.
class ActivitySystem_EventShop : public SingletonClass<ActivitySystem_EventShop> {
public:
    void AddShopTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                           const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void AddProgressTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                               const std::string& targetPrefab, int count, CategoryID targetCategoryID);
    void AddEventCoin(int count);
    void TaskCheck_RefreshHaveObjectGoals();
    void TaskCheck_HaveHealedLandTotal();
    bool IsUnlock() const;
    void RecordEventShopTaskContinueWin();
    void ResetEventShopTaskContinueWin();

    ActivityState ActivityState_ = ActivityState::None;
};
