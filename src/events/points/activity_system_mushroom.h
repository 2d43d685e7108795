#pragma once

#include "engine/prelude.h"
#include "events/points/points_activity.h"
#include "ui/rewards/reward_pack_item.h"

class DrawnObject;

// The mushroom event: mushrooms come with match-3 wins, and tapping one on the board earns the points of its level.
// Once no run is open, the mushrooms left at home turn into coins.
class ActivitySystem_Mushroom : public PointsActivity {
public:
    static ActivitySystem_Mushroom& Instance();

    static constexpr auto CoinReplacement = "Magic_Coin_1_Root";

    ActivitySystem_Mushroom();

    // Its keys in the store.
    static constexpr auto MMKey_MA_HasPreview = "MA_Preview";
    static constexpr auto MMKey_MA_StartDate = "MA_StartDate";
    static constexpr auto MMKey_MA_EndDate = "MA_EndDate";
    static constexpr auto MMKey_MA_BuyGoldPass = "MA_BuyGoldPass";
    static constexpr auto MMKey_MA_CurrentPoints = "MA_Points";
    static constexpr auto MMKey_MA_FreeCollectedArray = "MA_FreeCollected";
    static constexpr auto MMKey_MA_GoldPassCollectedArray = "MA_GoldPassCollected";
    static constexpr auto MMKey_MA_currentEventNameID = "MA_eventID";
    static constexpr auto MA_HasFirstOpen = "MA_HasFirstOpen";
    static constexpr PointsEventKeys Keys{
        MMKey_MA_HasPreview,
        MMKey_MA_StartDate,
        MMKey_MA_EndDate,
        MMKey_MA_BuyGoldPass,
        MMKey_MA_CurrentPoints,
        MMKey_MA_FreeCollectedArray,
        MMKey_MA_GoldPassCollectedArray,
        MMKey_MA_currentEventNameID,
        MA_HasFirstOpen,
        {"MA_ExtraPack1", "MA_ExtraPack2", "MA_ExtraPack3"},
        {"MA_ExtraPack1_AutoShow", "MA_ExtraPack2_AutoShow", "MA_ExtraPack3_AutoShow"},
        {"MA_ExtraPack1_BuyTime", "MA_ExtraPack2_BuyTime", "MA_ExtraPack3_BuyTime"},
        "MA_ExtraPack_LastBuyIndex"};

    void ShowLastRewardFinish() override;
    void AddTaskPoints(const Ref<DrawnObject>& drawnObject);
    void FlyToEventIcon(int addCount, Vector3 worldPos);
    void TryAutoGiveReward();

    // One to three different mushrooms for the rewards of a won match-3 level.
    std::vector<RewardPackItem> GetRandomReward();
    // Once it has closed, turns its mushrooms that are left at home into coins.
    void ReplaceLastEventDrawnObjects();

    std::vector<std::string> eventItemList{"CrazyMush_1", "CrazyMush_2", "CrazyMush_3", "CrazyMush_4", "CrazyMush_5"};
    std::vector<std::string> randomRewardList{"CrazyMush_1", "CrazyMush_2", "CrazyMush_3"};
    void RefreshHud() override;

protected:
    void ParseExtraKeys(const engine::Json& data, PointsActivityConfig& config) const override;
    bool StopWithoutSavedRun() override;
    void WorkOutState() override;
    ActivityState StateAfterPreload() const override { return ActivityState::None; }
};
