#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Counts progress towards the goals of the level.
class GoalManager {
public:
    static void DragonPowerChanged();
    static void HaveObjects(const Ref<DrawnObject>& obj);
    static void CheckForLevelCompletion(const std::vector<Ref<DrawnObject>>& completionObjects);
};
