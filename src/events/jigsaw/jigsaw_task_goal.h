#pragma once

#include "data/definitions/category_id.h"
#include "engine/prelude.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"
#include "progress/goals/game_action_type_id.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>
#include <optional>
#include <string>

class DrawnObject;

// One task of a task track: what the player must do, how often, and the points that claiming it pays. The jigsaw
// event, the event shop, the daily orders and the seven-day tasks all read their rows in this form.
class JigsawTaskGoal {
public:
    using Rows = engine::OrderedMap<std::string, JigsawTaskGoal>;

    // A JSON array of rows. Nothing, never part of it, when any row is faulty or two share an id.
    static std::optional<Rows> TryParseTask(std::string_view json);

    // The description with the target and the count filled in.
    std::string Text() const;
    // Whether the event that the row is limited to is running now.
    bool CanUnlockByEvent() const;
    // Where the row's go button leads once its panel has closed: the shop, or the match-3's entry (its energy panel
    // while there is too little to play); nothing for the tasks of the garden itself.
    std::function<void()> GoTo() const;
    // Whether a reported object, object name or category is what the row asks for; the row's action type is the
    // caller's to compare.
    bool MatchesTarget(const Ref<DrawnObject>& targetObject, const std::string& targetPrefabName,
                       CategoryID targetCategoryID) const;

    std::string goalID;
    GameActionTypeID ObjectiveType = GameActionTypeID::None;
    std::string targetPrefab;
    CategoryID targetCategory = CategoryID::NONE;
    int targetCount = 0;
    int rewardPoints = 0;
    std::string desc; // a term
    std::string icon; // the object that pictures it
    int unlockDay = 0;
    std::string unlockEvent;
    std::string chain;
};

// The rewards that a track's points open, by the threshold at which each is paid, in the order they were written.
class JigsawTaskPointReward {
public:
    // A JSON object. Nothing when it is empty or faulty.
    static std::optional<JigsawTaskPointReward> TryParse(std::string_view json);

    // Stage i is the i-th threshold in the order written; stages can be claimed in any order.
    std::optional<int> ThresholdAt(int index) const;
    bool IsStageClaimed(int index, const std::vector<int>& claimedThresholds) const;
    bool IsStageCanClaim(int index, int score, const std::vector<int>& claimedThresholds) const;

    std::string title, tip1, tip2, tip3, ui_info, info_icon3;
    engine::OrderedMap<int, RewardPackItem> points_rewards;
    RewardPackItem lastRewardPackItem;
    int maxPoint = 0;
};

// Where a task of a daily or weekly track stands.
enum class TaskState { none, inProgress, canClaim, claimed };

// The player's progress on one task.
struct TaskSaveData {
    using Map = engine::OrderedMap<std::string, TaskSaveData>;

    int ownNum = 0;
    bool claimed = false;

    // The stored form: goal id to {"ownNum", "claimed"}.
    static Map ReadMap(const engine::Json& json);
    static engine::Json WriteMap(const Map& records);

    // No record counts as just begun.
    static TaskState StateOf(const TaskSaveData* record, int targetCount);
};
