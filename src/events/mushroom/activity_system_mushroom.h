#pragma once

#include "engine/prelude.h"
#include "events/points/points_activity.h"
#include "platform/common/singleton.h"
#include "ui/rewards/reward_pack_item.h"

class DrawnObject;

// The mushroom points event.
class ActivitySystem_Mushroom : public SingletonClass<ActivitySystem_Mushroom>, public PointsActivity {
public:
    void AddTaskPoints(const Ref<DrawnObject>& drawnObject);

    // What a won match-3 level adds to its rewards.
    std::vector<RewardPackItem> GetRandomReward();

    // Once it has closed, replaces its objects that are left at home.
    void ReplaceLastEventDrawnObjects();
};
