#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "game/activity_state.h"
#include "platform/common/reward_pack.h"

#include <optional>

// The texts of the lucky pack and of the three-plus-one pack.
struct JigsawExtraPack {
    std::string uiPrefab; // the lucky pack's panel
    std::string title;    // terms
    std::string desc;
};

// One run of the jigsaw event, read from the table under the run's event id: the picture, its tips and final
// rewards, the panels, and the keys of its task track and cycle pack.
class ActivityConfig_Jigsaw {
public:
    ActivityConfig_Jigsaw() = default;
    // Closed for an empty text, None for one that holds no members, Error for one that cannot be read.
    explicit ActivityConfig_Jigsaw(const std::string& config);

    ActivityModuleState LoadState = ActivityModuleState::None;
    std::string Id;
    int TotalJigsaw = 0;     // positions 1 to TotalJigsaw
    std::string Title, Desc; // terms
    std::string Config_Goals, Config_Goals_Rewards;
    std::string Config_CyclePack = "jigsaw_cycle_pack";
    std::string UI_Jigsaw_Picture;
    std::string UIPanel_Jigsaw, UIPanel_Jigsaw_Info, UIPanel_Pack, UIPanel_CyclePack, UIPanel_ThreeAddOnePack;
    std::vector<std::string> Asset_Labels;
    // By the number of uncovered positions at which each tip shows, in the order written.
    std::optional<engine::OrderedMap<int, std::string>> UnlockTips;
    // By the number of collected pieces at which each is paid, in the order written.
    std::optional<engine::OrderedMap<int, RewardPackContainer>> Rewards;
    std::optional<JigsawExtraPack> ExtraPack2;

    // The thresholds of the tips and of the final rewards, ascending.
    std::vector<int> TipThresholds() const;
    std::vector<int> RewardThresholds() const;
    const RewardPackContainer* RewardAt(int threshold) const;
};

// The task track: its rows and the rewards of its points.
class ActivityConfig_JigsawTask {
public:
    ActivityConfig_JigsawTask() = default;
    ActivityConfig_JigsawTask(const std::string& json_goals, const std::string& json_goals_reward);

    ActivityModuleState LoadState = ActivityModuleState::None;
    std::optional<JigsawTaskGoal::Rows> jigsawTaskGoalsDic;
    std::optional<JigsawTaskPointReward> jigsawTaskPointReward;

    // The rows, none before they were read.
    const JigsawTaskGoal::Rows& Rows() const;
    // The point thresholds, ascending.
    std::vector<int> PointThresholds() const;
};
