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
