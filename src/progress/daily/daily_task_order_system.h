#pragma once

#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;
enum class CategoryID;

// The orders of the day.
class DailyTaskOrderSystem : public SingletonClass<DailyTaskOrderSystem> {
public:
    void InitSystem();
    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);

    bool IsSystemInitialized() const;
};
