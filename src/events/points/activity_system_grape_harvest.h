#pragma once

#include "events/points/points_activity.h"
#include "platform/common/singleton.h"

// The harvest event.
class ActivitySystem_GrapeHarvest : public SingletonClass<ActivitySystem_GrapeHarvest>, public PointsActivity {
public:
    void RecordMatch3ContinueWin();
    void ResetMatch3ContinueWin();

    int ContinueWinCount = 0; // Match-3 wins in a row.
    // The entry panel has yet to show the last of them.
    bool HasAddContinueWinCount_UsedForEnterUI = false;

    // Flies the last points gained to its button.
    void AutoClaimReward();
};
