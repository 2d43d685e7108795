#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "game/activity_state.h"
#include "garden/board/fog_group_id.h"
#include "platform/common/reward_pack.h"
#include "ui/rewards/reward_pack_item.h"

#include <optional>

// The items that open one fog area of the weekend's map, one required item a pack, in the order written. Areas whose
// `unFogGroup` is the same non-empty label show their goals together.
struct WeekendFogGoalConfig {
    FogGroupID fogID{};
    RewardPackContainer needItems;
    std::string unFogGroup;
};

// The goals of the fog areas, from the rows of the table that belong to one run of the event.
class ActivityConfig_WeekendFogGoal {
public:
    ActivityConfig_WeekendFogGoal() = default;
    // Closed for an empty text; Error for an empty list or a row that cannot be read, which drops every goal.
    ActivityConfig_WeekendFogGoal(const std::string& config, const std::string& eventID);

    // The area first, then the other areas of its label, in the order of the goals.
    std::vector<FogGroupID> GetFogGroupsInSameGroup(FogGroupID fogGroupID) const;

    ActivityModuleState LoadState = ActivityModuleState::None;
    engine::OrderedMap<FogGroupID, WeekendFogGoalConfig> weekendFogGoalDict;
};

// The tomato task's texts and the rewards of its thresholds, which count points from the start of the run.
struct TomatoTaskPointReward {
    std::string title, desc; // terms
    std::string icon_name;
    std::optional<engine::OrderedMap<int, RewardPackItem>> points_rewards;
    RewardPackItem lastRewardPackItem; // that of the greatest threshold
};

class ActivityConfig_TomatoTask {
public:
    ActivityConfig_TomatoTask() = default;
    // Closed for an empty text, Error for one that is no object or holds a threshold twice. `eventID` is the running
    // weekend's, whose energy may be paid as match-3 energy instead.
    ActivityConfig_TomatoTask(const std::string& config, const std::string& eventID);

    ActivityModuleState LoadState = ActivityModuleState::None;
    TomatoTaskPointReward tomatoTaskPointReward;
};
