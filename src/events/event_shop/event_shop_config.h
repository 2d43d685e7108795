#pragma once

#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "events/jigsaw/jigsaw_task_goal.h"
#include "game/activity_state.h"
#include "platform/common/reward_pack.h"

#include <optional>

// The configuration of one run of the event shop, read from the data tables: the event's own table, which names the
// tables of its tasks, its task-points track, its progress pass and its cycle pack.

// One slot of the shop: so many of an item for so many event coins, at most `limit` times (none above 0: unlimited).
struct EventShopItem {
    int pos = 0;
    RewardPack rewardPack;
    int cost = 0;
    int limit = 0;
};

// The panel and texts of the event's timed pay pack and its three-plus-one pack.
struct EventShopExtraPack {
    std::string uiPrefab;
    std::string title;
    std::string desc;
};

class ActivityConfig_EventShop {
public:
    ActivityConfig_EventShop() = default;
    explicit ActivityConfig_EventShop(const std::string& config);

    std::string Id;
    std::string Title, Desc1, Desc2; // terms
    std::vector<std::string> Asset_Labels;
    std::string Config_Goals, Config_Goals_Rewards;
    std::string Config_CyclePack = "event_shop_cycle_pack";
    std::string Config_Progress;
    // The names of its panels and of their rows.
    std::string UIPanel_EventShop, UI_EventShop_Item, UIPanel_EventShop_Info;
    std::string UIPanel_EventShopTask, UI_EventShopTask_Task, UIPanel_EventShopTask_Info;
    std::string UIPanel_EventShopProgress, UI_EventShopProgress_Task, UIPanel_EventShopProgress_Info;
    std::string UIPanel_CyclePack;
    std::string UIPanel_ThreeAddOnePack; // empty: no three-plus-one pack
    std::string pack_reward_change;      // kept as read
    // By the slot's position as decimal text.
    std::optional<engine::OrderedMap<std::string, EventShopItem>> Shops;
    // By the shop points at which each is paid, in the order written.
    std::optional<engine::OrderedMap<int, RewardPackContainer>> Rewards;
    // The container of the highest threshold.
    std::optional<RewardPackContainer> LastRewardPackContainer;
    std::optional<EventShopExtraPack> ExtraPack1;
    ActivityState LoadState = ActivityState::None;
};

// The task rows and the task-points track.
class ActivityConfig_EventShopTask {
public:
    ActivityConfig_EventShopTask() = default;
    ActivityConfig_EventShopTask(const std::string& json_goals, const std::string& json_goals_reward);

    JigsawTaskGoal::Rows shopTaskGoalsDic;
    JigsawTaskPointReward shopTaskPointReward;
    ActivityState LoadState = ActivityState::None;
};

// A step of the progress pass: reached at `num` actions, it pays `eventCoin` event coins.
struct EventShopProgressTask {
    int num = 0;
    int eventCoin = 0;
};

// The progress pass: one mission whose count reaches its steps.
class ActivityConfig_EventShopProgress {
public:
    ActivityConfig_EventShopProgress() = default;
    explicit ActivityConfig_EventShopProgress(const std::string& json_progress);

    std::string title, desc_1, desc_2, missionDesc; // terms
    GameActionTypeID missionType = GameActionTypeID::None;
    std::string targetPrefab;
    CategoryID targetCategory = CategoryID::NONE;
    // By the count at which each step is reached, in the order written.
    std::optional<engine::OrderedMap<int, EventShopProgressTask>> progressGoalsDic;
    ActivityState LoadState = ActivityState::None;

    // Whether a report is of the mission and of its target.
    bool Accepts(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject, const std::string& targetPrefabName,
                 CategoryID targetCategoryID) const;
};

// Whether a report's object, object name or category is what a task row or the pass asks for.
bool EventShopAcceptsTarget(const JigsawTaskGoal& row, const Ref<DrawnObject>& targetObject,
                            const std::string& targetPrefabName, CategoryID targetCategoryID);
