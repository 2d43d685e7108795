#pragma once

#include "events/points/points_activity.h"

class DrawnObject;

// The treasure hunt: its points come from merges that match its mission and target category. It sells one pack,
// once a day over its first three days.
class ActivitySystem_FindTreasure : public PointsActivity {
public:
    static ActivitySystem_FindTreasure& Instance();

    ActivitySystem_FindTreasure();

    void InitSystem() override;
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
