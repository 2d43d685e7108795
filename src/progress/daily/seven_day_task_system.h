#pragma once

#include "platform/common/singleton.h"
#include "progress/goals/game_action_type_id.h"

class DrawnObject;
enum class CategoryID;

// The tasks of a new player's first week.
class SevenDayTaskSystem : public SingletonClass<SevenDayTaskSystem> {
public:
    void AddJigsawTaskAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                             const std::string& targetPrefab, int count, CategoryID targetCategoryID);

    bool IsOpen() const { return false; }
};
