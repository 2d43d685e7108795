#pragma once

#include "events/points/points_activity.h"

class DrawnObject;

// The treasure hunt: its points come from merges that match its mission and target category. It sells one pack,
// once a day over its first three days.
class ActivitySystem_FindTreasure : public PointsActivity {
public:
    static ActivitySystem_FindTreasure& Instance();

    ActivitySystem_FindTreasure();

    // Its keys in the store.
    static constexpr auto MMKey_FT_HasPreview = "FT_Preview";
    static constexpr auto MMKey_FT_StartDate = "FT_StartDate";
    static constexpr auto MMKey_FT_EndDate = "FT_EndDate";
    static constexpr auto MMKey_FT_BuyGoldPass = "FT_BuyGoldPass";
    static constexpr auto MMKey_FT_CurrentPoints = "FT_Points";
    static constexpr auto MMKey_FT_FreeCollectedArray = "FT_FreeCollected";
    static constexpr auto MMKey_FT_GoldPassCollectedArray = "FT_GoldPassCollected";
    static constexpr auto MMKey_FT_currentEventNameID = "FT_eventID";
    static constexpr auto FT_HasFirstOpen = "FT_HasFirstOpen";
    static constexpr PointsEventKeys Keys{MMKey_FT_HasPreview,
                                          MMKey_FT_StartDate,
                                          MMKey_FT_EndDate,
                                          MMKey_FT_BuyGoldPass,
                                          MMKey_FT_CurrentPoints,
                                          MMKey_FT_FreeCollectedArray,
                                          MMKey_FT_GoldPassCollectedArray,
                                          MMKey_FT_currentEventNameID,
                                          FT_HasFirstOpen,
                                          {"FT_ExtraPack1", nullptr, nullptr},
                                          {"FT_ExtraPack1_AutoShow", nullptr, nullptr},
                                          {"FT_ExtraPack1_BuyTime", nullptr, nullptr},
                                          nullptr};

    void InitSystem() override;
    void ParseFindTreasureActivity_EventJson(const engine::Json* data) { ParseActivity_EventJson(data); }
    void AddActivityListener();
    // Earns the points of a merge that the game-action hub reports.
    void FindTreasure_CategoryBasedGoalAction(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject);
    void FlyToFindTreasure(const Ref<DrawnObject>& drawnObject, int addCount);
    void AutoGiveReward();

    // Only the tiers never reached, and the gold-pass rewards only with the pass.
    bool TryGetLastBuyItems(std::vector<Shared<RewardItem>>& rewards, bool& hasFinishTask) override;
    bool CanShowExtraPack(int pack, engine::DateTimeOffset& endDate) const override;

    bool isAddListener = false;
    void RefreshHud() override;

protected:
    void ParseExtraKeys(const engine::Json& data, PointsActivityConfig& config) const override;
};
