#pragma once

#include "events/points/points_activity.h"

// The harvest event: its points come from match-3 wins in a row, more for a longer streak.
class ActivitySystem_GrapeHarvest : public PointsActivity {
public:
    static ActivitySystem_GrapeHarvest& Instance();

    ActivitySystem_GrapeHarvest();

    // Its keys in the store.
    static constexpr auto MMKey_GH_HasPreview = "GH_Preview";
    static constexpr auto MMKey_GH_StartDate = "GH_StartDate";
    static constexpr auto MMKey_GH_EndDate = "GH_EndDate";
    static constexpr auto MMKey_GH_BuyGoldPass = "GH_BuyGoldPass";
    static constexpr auto MMKey_GH_CurrentPoints = "GH_Points";
    static constexpr auto MMKey_GH_FreeCollectedArray = "GH_FreeCollected";
    static constexpr auto MMKey_GH_GoldPassCollectedArray = "GH_GoldPassCollected";
    static constexpr auto MMKey_GH_currentEventNameID = "GH_eventID";
    static constexpr auto GH_HasFirstOpen = "GH_HasFirstOpen";
    static constexpr PointsEventKeys Keys{
        MMKey_GH_HasPreview,
        MMKey_GH_StartDate,
        MMKey_GH_EndDate,
        MMKey_GH_BuyGoldPass,
        MMKey_GH_CurrentPoints,
        MMKey_GH_FreeCollectedArray,
        MMKey_GH_GoldPassCollectedArray,
        MMKey_GH_currentEventNameID,
        GH_HasFirstOpen,
        {"GH_ExtraPack1", "GH_ExtraPack2", "GH_ExtraPack3"},
        {"GH_ExtraPack1_AutoShow", "GH_ExtraPack2_AutoShow", "GH_ExtraPack3_AutoShow"},
        {"GH_ExtraPack1_BuyTime", "GH_ExtraPack2_BuyTime", "GH_ExtraPack3_BuyTime"},
        "GH_ExtraPack_LastBuyIndex"};

    // --- The win streak ---

    void LoadMatch3ContinueWinData();
    // One more match-3 win in a row.
    void RecordMatch3ContinueWin();
    // The streak is broken.
    void ResetMatch3ContinueWin();
    // Adds the points of a streak of `continueWinCount`, a streak past eight counting as eight.
    void AddContinueWinTaskPoints(int continueWinCount);
    int PointsForStreak(int continueWinCount) const;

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
    // Points by the length of the streak, from one win to eight.
    const std::map<int, int> addPointsDic{{1, 10}, {2, 20}, {3, 20}, {4, 30}, {5, 30}, {6, 40}, {7, 40}, {8, 50}};

    void RefreshHud() override;

protected:
private:
    Task<> AutoClaimAfterDelay();
};
