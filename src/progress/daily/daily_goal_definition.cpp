/*
 * Turns the goal table and two remote texts into goal kinds and draws a day's goals from them.
 * LoadDailyGoalsConfig has to run before a draw from the table, since it fills the two maps that
 * SelectList is fed from. SelectTodayGoals tries the remote texts first: one parser fills
 * remoteConfigDailyGoals, the other alters those kinds in place, and SelectRemoteConfigList draws
 * from the result. These maps and counts are static and so shared by the whole program. Draws take
 * their generator from DailyDraws, so the same lists on the same server day give the same goals.
 */
#include "progress/daily/daily_goal_definition.h"

#include "data/definitions/table_row.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/numbers.h"
#include "platform/config/remote_config_system.h"
#include "progress/daily/daily_draws.h"
#include "progress/daily/daily_goals_manager.h"
#include "progress/daily/definition_utils.h"

#include <numeric>

using Definition = DailyGoalDefinition;

namespace {

// The order is that of DifficultCount: group g is drawn DifficultCount[g] times, so counts of 1, 2
// and 3 ask for one Easy, two Normal and three Permanent goals. A remote kind left in the group
// None is not drawn.
constexpr std::array kRemoteGroups{DailyGoalGroupID::Easy, DailyGoalGroupID::Normal, DailyGoalGroupID::Permanent};

Shared<Definition> ReadRow(const ExcelRow& row) {
    auto definition = MakeShared<Definition>();
    definition->GoalID = row["Goal ID"].String();
    // An unknown name becomes None instead of failing the row.
    definition->ObjectiveType =
        ParseEnum<GameActionTypeID>(row["Objective Type"].String()).value_or(GameActionTypeID::None);
    definition->ObjectTargetPrefabName = row["Object Target Prefab Name"].String();
    if (const ExcelCell& category = row["Object Target Category"]; category.HasValue())
        definition->ObjectTargetCategory = ParseEnum<CategoryID>(category.String()).value_or(CategoryID::NONE);
    definition->Count = row["Count"].Int32();
    if (const ExcelCell& reward = row["Reward1"]; reward.HasValue())
        definition->Reward1 = DefinitionUtils::SplitReward(reward.String());
    definition->KeyDec = row["Key - Dec"].String();
    definition->IconPrefab = row["Icon Prefab"].String();
    if (const ExcelCell& group = row["Group"]; group.HasValue())
        definition->Group = ParseEnum<DailyGoalGroupID>(group.String()).value_or(DailyGoalGroupID::None);
    return definition;
}

// A remote reward splits into exactly a name and a count.
Shared<RewardItem> RemoteReward(const engine::Json& value) {
    return DefinitionUtils::SplitReward(value.AsString());
}

int RemoteInt(const engine::Json& value) {
    return value.TryInt().value_or(0);
}

// Null leaves this item out while the rest of the list is still read. It is returned for a GoalID
// that is present but empty and for a Difficulty outside 1 to 3.
Shared<Definition> ReadRemote(const engine::Json& item) {
    auto definition = MakeShared<Definition>();
    if (const engine::Json* id = item.Find("GoalID")) {
        definition->GoalID = id->AsString();
        if (definition->GoalID.empty())
            return nullptr;
    }
    if (const engine::Json* difficulty = item.Find("Difficulty")) {
        if (const std::optional<int> group = difficulty->TryInt()) {
            if (*group < 1 || *group > 3)
                return nullptr;
            // The number is the enum's own value: 1 is Easy, 2 is Normal, 3 is Permanent. A
            // Difficulty that is not an int leaves the group at None.
            definition->Group = static_cast<DailyGoalGroupID>(*group);
        }
    }
    definition->ObjectiveType =
        ParseEnum<GameActionTypeID>(item["Objective_Type"].AsString()).value_or(GameActionTypeID::None);
    definition->ObjectTargetPrefabName = item["Target_Prefab"].AsString();
    definition->ObjectTargetCategory =
        ParseEnum<CategoryID>(item["Target_Category"].AsString()).value_or(CategoryID::NONE);
    definition->Count = RemoteInt(item["Count"]);
    if (const engine::Json* reward = item.Find("Reward"))
        definition->Reward1 = RemoteReward(*reward);
    definition->KeyDec = item["Desc"].AsString();
    definition->IconPrefab = item["Icon"].AsString();
    return definition;
}

Shared<Definition> FirstRemoteWithId(const std::string& id) {
    for (const auto& [group, list] : Definition::remoteConfigDailyGoals) {
        for (const Shared<Definition>& definition : list) {
            if (definition->GoalID == id)
                return definition;
        }
    }
    return nullptr;
}

} // namespace

void Definition::LoadDailyGoalsConfig() {
    DailyGoals.Clear();
    DailyGroups.Clear();
    for (const TableRow& row : TableRow::CopyAll(k_DataResourceFileNames)) {
        const Shared<Definition> definition = ReadRow(row);
        DailyGoals.TryAdd(definition->GoalID, definition);
        DailyGroups.GetOrAdd(definition->Group).push_back(definition->GoalID);
    }
}

// Overwrites `definition` on failure too, when it becomes null.
bool Definition::TryGetDefinition(const std::string& id, Shared<Definition>& definition) {
    definition = DailyGoals.Get(id);
    return definition != nullptr;
}

std::vector<Shared<DailyGoals>> Definition::SelectTodayGoals() {
    auto& remote = RemoteConfigSystem::Instance();
    const std::string goals = remote.GetRemoteConfig_String("daily_goals");
    const std::string overrides = remote.GetRemoteConfig_String("daily_goals_override");
    std::vector<Shared<::DailyGoals>> today;
    // The kinds must be parsed before the override, which looks them up and changes them. The
    // first step that fails ends the chain, and the table takes over.
    if (!goals.empty() && !overrides.empty() && ParseRemoteConfig_DailyGoals(goals) &&
        ParseRemoteConfig_DailyGoals_Override(overrides) && SelectRemoteConfigList(today))
        return today;

    // A remote draw that fell short may have left some goals here, which would otherwise be mixed
    // with those from the table.
    today.clear();
    const auto add = [&today](DailyGoalGroupID group, int num) {
        for (const Shared<Definition>& definition : SelectList(DailyGroups.Get(group), num))
            today.push_back(MakeShared<::DailyGoals>(definition));
    };
    add(DailyGoalGroupID::Normal, 2);
    add(DailyGoalGroupID::Permanent, 5);
    return today;
}

std::vector<Shared<Definition>> Definition::SelectList(std::vector<std::string> ids, int num) {
    std::vector<Shared<Definition>> chosen;
    if (ids.empty())
        return chosen;
    if (static_cast<int>(ids.size()) < num) {
        Log::Error("SelectList error num > count ,num:{}  count:{}", num, ids.size());
        num = static_cast<int>(ids.size());
    }
    // Each call starts the day's sequence anew, so what one group draws does not depend on the
    // groups drawn before it.
    engine::Random random = DailyDraws();
    for (int i = 0; i < num; ++i) {
        const int index = random.Next(0, static_cast<int>(ids.size()));
        const std::string id = ids[static_cast<size_t>(index)];
        // Taking the entry out keeps it from being drawn twice. `ids` is a copy, so DailyGroups
        // stays whole for the next draw.
        ids.erase(ids.begin() + index);
        // An id without a definition still uses up one of the `num` draws, so the result can be
        // shorter than `num`.
        if (const Shared<Definition> definition = DailyGoals.Get(id))
            chosen.push_back(definition);
    }
    return chosen;
}

bool Definition::ParseRemoteConfig_DailyGoals(std::string_view json) {
    try {
        const std::optional<engine::Json> array = engine::Json::TryParse(json);
        if (!array || !array->IsArray())
            return false;
        // Each draw reads the kinds afresh, so that a second draw in one run does not find every kind twice.
        remoteConfigDailyGoals.Clear();
        for (const engine::Json& item : array->Items()) {
            if (const Shared<Definition> definition = ReadRemote(item))
                remoteConfigDailyGoals.GetOrAdd(definition->Group).push_back(definition);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Definition::ParseRemoteConfig_DailyGoals_Override(std::string_view json) {
    try {
        const std::optional<engine::Json> object = engine::Json::TryParse(json);
        if (!object || !object->IsObject())
            return false;
        const engine::Json& counts = (*object)["Difficult_Count"];
        if (!counts.IsArray() || counts.Count() != 3)
            return false;
        for (int i = 0; i < 3; ++i)
            DifficultCount[static_cast<size_t>(i)] = RemoteInt(counts[i]);
        for (const engine::Json& element : (*object)["Goals"].Items()) {
            std::string id;
            if (const engine::Json* goalID = element.Find("GoalID")) {
                id = goalID->AsString();
                if (id.empty())
                    continue;
            }
            // The kind found is the very object held in remoteConfigDailyGoals, so the changes
            // below reach the draw without being written back.
            const Shared<Definition> definition = FirstRemoteWithId(id);
            if (!definition)
                continue;
            // A value that is not an int becomes 0, and the draw passes over kinds with a Count
            // below 1, so an override of 0 takes a kind out of the day's choice.
            if (const engine::Json* count = element.Find("Count"))
                definition->Count = RemoteInt(*count);
            if (const engine::Json* reward = element.Find("Reward")) {
                // A reward that cannot be read leaves the one from "daily_goals" in place.
                if (const Shared<RewardItem> item = RemoteReward(*reward))
                    definition->Reward1 = item;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Definition::SelectRemoteConfigList(std::vector<Shared<::DailyGoals>>& goals) {
    goals.clear();
    // One generator serves the groups in turn, so a change to the Easy kinds or their number can
    // also change what Normal and Permanent draw that day.
    engine::Random random = DailyDraws();
    int wanted = 0;
    for (size_t g = 0; g < kRemoteGroups.size(); ++g) {
        // Added before the list is looked up, so that a missing or empty group with a count above
        // 0 makes the whole draw fail.
        wanted += DifficultCount[g];
        const std::vector<Shared<Definition>>* list = remoteConfigDailyGoals.Find(kRemoteGroups[g]);
        if (!list || list->empty())
            continue;
        // Positions are drawn and removed here, so the shared list of kinds keeps its contents.
        std::vector<int> candidates(list->size());
        std::iota(candidates.begin(), candidates.end(), 0);
        for (int drawn = 0; drawn < DifficultCount[g] && !candidates.empty();) {
            const int pick = random.Next(0, static_cast<int>(candidates.size()));
            // The reference points into the list of kinds, not into `candidates`, so the erase
            // below leaves it valid.
            const Shared<Definition>& definition = (*list)[static_cast<size_t>(candidates[static_cast<size_t>(pick)])];
            candidates.erase(candidates.begin() + pick);
            if (definition->Count < 1)
                continue;
            goals.push_back(MakeShared<::DailyGoals>(definition));
            // Only an added goal counts: a kind passed over above is gone as a candidate, but
            // another is drawn in its place.
            ++drawn;
        }
    }
    // With counts of 1, 2 and 5, `wanted` is 8. If Permanent has only four usable kinds, 7 goals
    // come out and the draw fails.
    return static_cast<int>(goals.size()) >= wanted;
}
