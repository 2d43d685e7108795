#pragma once

#include "events/points/points_activity.h"

// The harvest event: its points come from match-3 wins in a row, more for a longer streak.
class ActivitySystem_GrapeHarvest : public PointsActivity {
public:
    static ActivitySystem_GrapeHarvest& Instance();

    ActivitySystem_GrapeHarvest();

    // --- The win streak ---

    void LoadMatch3ContinueWinData();
    // One more match-3 win in a row.
    void RecordMatch3ContinueWin();
    // The streak is broken.
    void ResetMatch3ContinueWin();
    // Adds the points of a streak of `continueWinCount`, a streak past eight counting as eight.
    void AddContinueWinTaskPoints(int continueWinCount);
    static int PointsForStreak(int continueWinCount);

    // After a second, flies the points not yet shown to the HUD's entry.
    void AutoClaimReward();
    void FlyToEventIcon();

    void LoadData() override;
    void ResetData() override;

    int ContinueWinCount = 0;
    // A win was recorded that the level entry panel has yet to show.
    bool HasAddContinueWinCount_UsedForEnterUI = false;
    // Points earned but not yet flown to the HUD; not saved.
    int LastAddCount = 0;

    void RefreshHud() override;

protected:
private:
    Task<> AutoClaimAfterDelay();
};
