/*
 * Turns two JSON texts of the weekend event, its fog goals and its tomato task, into plain
 * structures. Each constructor does the whole reading and reports through `LoadState`; a failure
 * inside the reading ends in the constructor's own handler, so callers check that state instead of
 * catching. The run's `eventID` picks the rows of the fog goals, while for the task it only
 * decides how energy is paid. The label gathered with the goals is what later joins fog areas into
 * groups.
 */
#include "events/weekend/weekend_goal_configs.h"

#include "engine/core/enum_names.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/activity/activity_base.h"

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::ConfigNumber;

// Thrown for text that is valid JSON but has the wrong shape. Being a `std::exception`, it ends in
// the same handler as a parse failure.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A string gives its bare contents, anything else its JSON text, so an event written as the number
// 7 still matches the id "7". A null would become a word, hence the null checks before optional
// fields are read.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

ActivityConfig_WeekendFogGoal::ActivityConfig_WeekendFogGoal(const std::string& config, const std::string& eventID) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const Json rows = Json::Parse(config);
        if (!rows.IsArray() || rows.Count() == 0)
            throw BadConfig("the goals are no list, or an empty one");
        for (const Json& row : rows.Items()) {
            if (!row.IsObject())
                continue;
            // Rows of other runs are passed over before their fog area is read, so a wrong area
            // name there cannot fail this run.
            const Json* event = row.Find("Event");
            if (!event || TextOf(*event) != eventID)
                continue;
            const Json* fog = row.Find("Fog");
            if (!fog)
                continue;
            // By name only: a number is no area of the map.
            const std::optional<FogGroupID> group = fog->IsString() && !engine::TryParseInt(fog->AsString())
                                                        ? engine::ParseEnum<FogGroupID>(fog->AsString())
                                                        : std::nullopt;
            // A row without `Fog` is merely skipped, but one that names no known area fails the
            // whole table.
            if (!group)
                throw BadConfig("no fog area: " + fog->Dump());
            const Json* prefab = row.Find("TargetPrefab");
            const Json* num = row.Find("Num");
            if (!prefab || !num)
                continue;
            const int count = ConfigNumber(*num);
            const Json* label = row.Find("UnfogGroup");
            const std::string item = TextOf(*prefab);
            if (item.empty())
                continue;
            // Several rows may name the same area: the first creates the goal and fixes its label,
            // later ones only add an item. Two rows labelled "A" and "B" give one goal with two
            // packs and the label "A".
            WeekendFogGoalConfig* goal = weekendFogGoalDict.Find(*group);
            if (!goal) {
                weekendFogGoalDict.Set(*group, {*group, {}, label && !label->IsNull() ? TextOf(*label) : ""});
                goal = weekendFogGoalDict.Find(*group);
            }
            goal->needItems.AddReward(RewardPack(item, count));
        }
        // Also reached when no row belongs to this run; the dictionary is then empty.
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        weekendFogGoalDict.Clear();
        LoadState = ActivityModuleState::Error;
    }
}

std::vector<FogGroupID> ActivityConfig_WeekendFogGoal::GetFogGroupsInSameGroup(FogGroupID fogGroupID) const {
    std::vector<FogGroupID> groups{fogGroupID};
    const WeekendFogGoalConfig* own = weekendFogGoalDict.Find(fogGroupID);
    // Without the check for an empty label, all unlabelled areas would count as one group.
    if (!own || own->unFogGroup.empty())
        return groups;
    for (const auto& [group, goal] : weekendFogGoalDict) {
        if (group != fogGroupID && goal.unFogGroup == own->unFogGroup)
            groups.push_back(group);
    }
    return groups;
}

ActivityConfig_TomatoTask::ActivityConfig_TomatoTask(const std::string& config, const std::string& eventID) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const Json json = Json::Parse(config);
        if (!json.IsObject() || json.Count() == 0)
            throw BadConfig("the task is no object, or an empty one");
        TomatoTaskPointReward& task = tomatoTaskPointReward;
        // The texts are optional: a missing or null one leaves its field empty.
        for (auto [key, field] :
             {std::pair{"title", &task.title}, {"desc", &task.desc}, {"icon_name", &task.icon_name}}) {
            if (const Json* value = json.Find(key); value && !value->IsNull())
                *field = TextOf(*value);
        }
        if (const Json* rewards = json.Find("rewards"); rewards && !rewards->IsNull()) {
            if (!rewards->IsArray())
                throw BadConfig("the rewards are no list");
            // Set even for an empty list, so an unset `points_rewards` means that the text had no
            // rewards at all.
            task.points_rewards.emplace();
            int highest = 0;
            for (const Json& row : rewards->Items()) {
                if (!row.IsObject())
                    throw BadConfig("a reward is no object");
                const Json* total = row.Find("total");
                // A missing total counts as 0, so two rows without one collide below and fail the
                // task.
                const int threshold = total ? ConfigNumber(*total) : 0;
                RewardPackItem reward;
                const Json* item = row.Find("item");
                const Json* num = row.Find("num");
                // A row lacking either part still takes its threshold, with a default reward.
                if (item && num) {
                    // In Sidejob2, 100 of EventEnergy become 5 of MatchEnergy_1.
                    reward = RewardPackItem(TextOf(*item), ConfigNumber(*num));
                    // That run pays its tomatoes in match-3 energy, twenty of the event's to one.
                    if (reward.Name == "EventEnergy" && eventID == "Sidejob2")
                        reward = RewardPackItem("MatchEnergy_1", reward.Num / 20);
                }
                if (!task.points_rewards->TryAdd(threshold, reward))
                    throw BadConfig(fmt::format("the threshold {} is written twice", threshold));
                // Rows may come in any order: thresholds 50, 200, 100 leave the reward of 200 as
                // the last one. A threshold of 0 does not count here.
                if (threshold > highest) {
                    highest = threshold;
                    task.lastRewardPackItem = reward;
                }
            }
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        // Unlike the fog goals, the fields read before the failure stay filled, so `LoadState`
        // must be checked before the task is used.
        LoadState = ActivityModuleState::Error;
    }
}
