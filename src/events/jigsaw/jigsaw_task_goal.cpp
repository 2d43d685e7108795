/*
 * Turns the JSON of a task track into typed rows and reward thresholds, and answers what a row or
 * a stored record means for the player. The readers at the top throw BadRow on a value they can't
 * convert; the two public parsers catch it and return nothing, so a caller gets a whole track or
 * none. Two answers lean on live event state: CanUnlockByEvent asks it at each call, while
 * JigsawTaskPointReward::TryParse asks it once and fixes the outcome into its result.
 */
#include "events/jigsaw/jigsaw_task_goal.h"

#include "engine/values/numbers.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"
#include "events/weekend/activity_system_weekend.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/model/config/game_config.h"
#include "progress/goals/goal.h"
#include "ui/hud/hud_parts.h"

namespace {

struct BadRow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A string's content, or a number's plain written form.
std::string TextOf(const engine::Json& value) {
    if (value.IsString())
        return value.AsString();
    // Null reads as empty text, so a null description behaves like one left out, not like the word
    // null.
    if (value.IsNull())
        return {};
    return value.Dump();
}

// Going through TextOf lets 20 and "20" both read as 20; text that is no whole number makes the
// row faulty.
int DecimalOf(const engine::Json& value) {
    const std::optional<int> number = engine::TryParseInt(TextOf(value));
    if (!number)
        throw BadRow("not a whole number: " + value.Dump());
    return *number;
}

template <class Enum>
Enum EnumOf(const engine::Json& value) {
    const std::optional<Enum> parsed = engine::ParseEnum<Enum>(TextOf(value));
    if (!parsed)
        throw BadRow("no such name: " + value.Dump());
    return *parsed;
}

// Starts from the member defaults and overwrites just the keys that the object has, so a missing
// Count stays 0 and a missing category stays NONE. A number or name that is present but unreadable
// fails the row.
JigsawTaskGoal ReadRow(const engine::Json& item) {
    if (!item.IsObject())
        throw BadRow("a row is no object");
    JigsawTaskGoal row;
    const auto read = [&item](std::string_view key, auto&& into) {
        if (const engine::Json* value = item.Find(key))
            into(*value);
    };
    read("Goal ID", [&](const engine::Json& v) { row.goalID = TextOf(v); });
    read("Objective Type", [&](const engine::Json& v) { row.ObjectiveType = EnumOf<GameActionTypeID>(v); });
    read("Object Target Prefab Name", [&](const engine::Json& v) { row.targetPrefab = TextOf(v); });
    read("Object Target Category", [&](const engine::Json& v) { row.targetCategory = EnumOf<CategoryID>(v); });
    read("Count", [&](const engine::Json& v) { row.targetCount = DecimalOf(v); });
    read("Reward1", [&](const engine::Json& v) { row.rewardPoints = DecimalOf(v); });
    read("Key - Dec", [&](const engine::Json& v) { row.desc = TextOf(v); });
    read("Icon Prefab", [&](const engine::Json& v) { row.icon = TextOf(v); });
    read("UnlockDay", [&](const engine::Json& v) {
        const std::optional<int> day = v.TryInt();
        if (!day)
            throw BadRow("UnlockDay is no number");
        row.unlockDay = *day;
    });
    read("UnlockEvent", [&](const engine::Json& v) { row.unlockEvent = TextOf(v); });
    read("Chain", [&](const engine::Json& v) { row.chain = TextOf(v); });
    return row;
}

// The item and num of a reward entry, or the empty reward when either is missing.
RewardPackItem RewardOf(const engine::Json& entry) {
    if (!entry.Has("item") || !entry.Has("num"))
        return {};
    return RewardPackItem(TextOf(entry["item"]), DecimalOf(entry["num"]));
}

bool RunsWithId(const PointsActivity& activity, const std::string& eventID) {
    return activity.ActivityState_ == ActivityState::Playing && activity.openEvent.CurrentOpenEvent &&
           activity.openEvent.CurrentOpenEvent->eventID == eventID;
}

} // namespace

// Each row is converted in full before its id is looked at: a row without an id is skipped, but a
// bad Count in it still rejects the whole array. An empty array gives nothing, while one whose
// rows all lack ids gives an empty set of rows.
std::optional<JigsawTaskGoal::Rows> JigsawTaskGoal::TryParseTask(std::string_view json) {
    try {
        const std::optional<engine::Json> array = engine::Json::TryParse(json);
        if (!array || !array->IsArray() || array->Count() == 0)
            return std::nullopt;
        Rows rows;
        for (const engine::Json& item : array->Items()) {
            JigsawTaskGoal row = ReadRow(item);
            if (row.goalID.empty())
                continue;
            // The key is copied first, because moving the row may empty its goalID before TryAdd
            // reads the key.
            const std::string id = row.goalID;
            if (!rows.TryAdd(id, std::move(row)))
                return std::nullopt;
        }
        return rows;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string JigsawTaskGoal::Text() const {
    return Goal::FillGoalText(desc, targetPrefab, targetCategory, targetCount);
}

// The returned function captures nothing, so it may outlive the row, and it looks at the match-3
// config and energy when it runs, not when it is made. It is empty for a row that leads nowhere,
// so test it before calling.
std::function<void()> JigsawTaskGoal::GoTo() const {
    switch (ObjectiveType) {
    case GameActionTypeID::CoinSpend:
    case GameActionTypeID::Shop: return [] { hud::OpenPopup("UIPanel_UberShop"); };
    case GameActionTypeID::Puzzle:
    case GameActionTypeID::PuzzlePropsSpend:
    case GameActionTypeID::PuzzleFruitCollect:
    case GameActionTypeID::PuzzlePropsCreate:
    case GameActionTypeID::PuzzlePlus:
        return [] {
            const auto config = match3::GameConfig::Instance();
            if (!config || !config->IsLoadConfigSuccess)
                return;
            hud::OpenPopup(Match3EnergyManager::Instance().IsCanEnterMatch3() ? "Match3Enter"
                                                                              : "UIPanel_Match3_Energy");
        };
    default: return {};
    }
}

// The form of unlockEvent picks the activity, then the whole id is compared with the event that
// activity is running. A row without an unlockEvent is open at all times; an unknown id, or an
// exception on the way, keeps it closed.
bool JigsawTaskGoal::CanUnlockByEvent() const {
    try {
        if (unlockEvent.empty())
            return true;
        if (unlockEvent.starts_with("Merge5_"))
            return RunsWithId(ActivitySystem_FindTreasure::Instance(), unlockEvent);
        if (unlockEvent == "Match3_Grape")
            return RunsWithId(ActivitySystem_GrapeHarvest::Instance(), unlockEvent);
        if (unlockEvent == "Match3_Mush")
            return RunsWithId(ActivitySystem_Mushroom::Instance(), unlockEvent);
        if (unlockEvent.starts_with("Sidejob")) {
            const ActivitySystem_Weekend& weekend = ActivitySystem_Weekend::Instance();
            return weekend.IsPlaying() && weekend.Config_Weekend.ID == unlockEvent;
        }
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// A named prefab decides alone: the category isn't consulted even when the name fails. Without a
// prefab, NONE and ANY accept every report; for another category, either the object's own test or
// the reported category is enough.
bool JigsawTaskGoal::MatchesTarget(const Ref<DrawnObject>& targetObject, const std::string& targetPrefabName,
                                   CategoryID targetCategoryID) const {
    if (!targetPrefab.empty())
        return targetPrefabName == targetPrefab || Goal::PassesNameTest(targetPrefab, targetObject);
    if (targetCategory == CategoryID::NONE || targetCategory == CategoryID::ANY)
        return true;
    return Goal::PassesCategoryTest(targetCategory, targetObject) || targetCategoryID == targetCategory;
}

// Rewards are optional: without them the track holds its texts alone. A key that is no whole
// number, a repeated threshold or an unreadable num rejects everything.
std::optional<JigsawTaskPointReward> JigsawTaskPointReward::TryParse(std::string_view json) {
    try {
        const std::optional<engine::Json> object = engine::Json::TryParse(json);
        if (!object || !object->IsObject() || object->Count() == 0)
            return std::nullopt;
        JigsawTaskPointReward track;
        for (auto [key, field] : {std::pair{"title", &track.title},
                                  {"tip1", &track.tip1},
                                  {"tip2", &track.tip2},
                                  {"tip3", &track.tip3},
                                  {"ui_info", &track.ui_info},
                                  {"info_icon3", &track.info_icon3}})
            if (const engine::Json* value = object->Find(key))
                *field = TextOf(*value);
        const engine::Json* rewards = object->Find("rewards");
        if (!rewards)
            return track;
        if (!rewards->IsObject())
            return std::nullopt;
        // Read once for the whole track. The choice below is fixed into the result, so a track
        // parsed before the jigsaw starts keeps its ordinary rewards until it is parsed again.
        const bool jigsawPlays = ActivitySystem_Jigsaw::Instance().ActivityState_ == ActivityState::Playing;
        for (const auto& [name, entry] : rewards->Members()) {
            const std::optional<int> threshold = engine::TryParseInt(name);
            if (!threshold)
                return std::nullopt;
            RewardPackItem reward = RewardOf(entry);
            const engine::Json& condition = entry["condition"];
            // The jigsaw's own reward replaces the ordinary one only if it has both item and num;
            // RewardOf would otherwise give an empty reward.
            if (jigsawPlays && condition.IsObject() && condition["jigsaw"].Has("item") &&
                condition["jigsaw"].Has("num"))
                reward = RewardOf(condition["jigsaw"]);
            if (!track.points_rewards.TryAdd(*threshold, reward))
                return std::nullopt;
            // Finds the highest threshold whatever the written order: 20, 50, 30 ends with
            // maxPoint 50 and the reward for 50. As maxPoint starts at 0, a threshold of 0 or less
            // never sets the last reward.
            if (*threshold > track.maxPoint) {
                track.maxPoint = *threshold;
                track.lastRewardPackItem = reward;
            }
        }
        return track;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<int> JigsawTaskPointReward::ThresholdAt(int index) const {
    if (index < 0 || index >= points_rewards.Count())
        return std::nullopt;
    return points_rewards.Keys()[static_cast<size_t>(index)];
}

bool JigsawTaskPointReward::IsStageClaimed(int index, const std::vector<int>& claimedThresholds) const {
    const std::optional<int> threshold = ThresholdAt(index);
    return threshold && std::ranges::find(claimedThresholds, *threshold) != claimedThresholds.end();
}

bool JigsawTaskPointReward::IsStageCanClaim(int index, int score, const std::vector<int>& claimedThresholds) const {
    const std::optional<int> threshold = ThresholdAt(index);
    return threshold && !IsStageClaimed(index, claimedThresholds) && score >= *threshold;
}

TaskSaveData::Map TaskSaveData::ReadMap(const engine::Json& json) {
    Map records;
    for (const auto& [id, record] : json.Members())
        records.Set(id, {record.GetInt("ownNum"), record.GetBool("claimed")});
    return records;
}

engine::Json TaskSaveData::WriteMap(const Map& records) {
    engine::Json json = engine::Json::Object();
    for (const auto& [id, record] : records)
        json.Set(id, engine::Json::Object({{"ownNum", record.ownNum}, {"claimed", record.claimed}}));
    return json;
}

// The claim is tested before the count, so a claimed task stays claimed even if its target is
// raised later. With a target of 5, a record of 4 is in progress and one of 5 can be claimed.
TaskState TaskSaveData::StateOf(const TaskSaveData* record, int targetCount) {
    if (!record)
        return TaskState::inProgress;
    if (record->claimed)
        return TaskState::claimed;
    return record->ownNum < targetCount ? TaskState::inProgress : TaskState::canClaim;
}
