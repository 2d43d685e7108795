/*
 * Turns the event's config texts into two objects, the jigsaw run and its task track, each read
 * wholly inside its constructor. LoadState carries the outcome, so callers look at it before they
 * use the fields. The jigsaw's constructor reports trouble by throwing and catches it at its own
 * end, while the task track asks its parsers for an optional and tests that. The threshold maps
 * keep the order written, and the getters sort a copy of their keys on each call.
 */
#include "events/jigsaw/jigsaw_config.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/activity/activity_base.h"

#include <algorithm>

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::ConfigText;
using Qelm::Activity::ActivityText::ReadConfigNumber;
using Qelm::Activity::ActivityText::ReadConfigText;

// It derives from std::runtime_error so that the constructor's catch of std::exception takes it
// with every other failure; the message goes no further than that catch.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// JSON member names are text, so a threshold written "10" has to become 10 before it can be a key.
// A name that is no number throws, which makes the whole config Error and not just that entry.
int Threshold(const std::string& name) {
    const std::optional<int> number = engine::TryParseInt(name);
    if (!number)
        throw BadConfig("a threshold is no whole number: " + name);
    return *number;
}

// Names are compared after they became numbers, so two members spelled differently clash if they
// parse to the same threshold. TryAdd refuses the second, and the throw keeps one of two
// conflicting rewards from being dropped in silence.
template <class Map, class Value>
void AddThreshold(Map& map, int threshold, Value value) {
    if (!map.TryAdd(threshold, std::move(value)))
        throw BadConfig(fmt::format("the threshold {} is written twice", threshold));
}

// Keys written as 10, 5, 20 come out as 5, 10, 20. A map that was absent from the config gives an
// empty list, as an empty map does.
template <class Map>
std::vector<int> SortedKeys(const std::optional<Map>& map) {
    std::vector<int> keys;
    if (map) {
        for (const auto& [key, value] : *map)
            keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

} // namespace

ActivityConfig_Jigsaw::ActivityConfig_Jigsaw(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const Json json = Json::Parse(config);
        if (!json.IsObject()) {
            LoadState = ActivityModuleState::Error;
            return;
        }
        if (json.Count() == 0)
            return; // None: the event treats it as a fault
        ReadConfigText(json, "id", Id);
        ReadConfigNumber(json, "total_jigsaw", TotalJigsaw);
        // Each pair joins a JSON key to the address of the member that takes its text, so a
        // further text needs one more row here. Only the first row names std::pair; the others
        // take their type from it.
        for (auto [key, field] : {std::pair{"title", &Title},
                                  {"desc", &Desc},
                                  {"config_goals", &Config_Goals},
                                  {"config_goals_rewards", &Config_Goals_Rewards},
                                  {"config_cycle_pack", &Config_CyclePack},
                                  {"UI_Jigsaw_Picture", &UI_Jigsaw_Picture},
                                  {"UIPanel_Jigsaw", &UIPanel_Jigsaw},
                                  {"UIPanel_Jigsaw_Info", &UIPanel_Jigsaw_Info},
                                  {"UIPanel_Pack", &UIPanel_Pack},
                                  {"UIPanel_CyclePack", &UIPanel_CyclePack},
                                  {"UIPanel_ThreeAddOnePack", &UIPanel_ThreeAddOnePack}})
            ReadConfigText(json, key, *field);
        // A null label list counts as absent. The tips, rewards and extra pack below have no such
        // exception: a null there is no object and throws.
        if (const Json* labels = json.Find("asset_label"); labels && !labels->IsNull()) {
            if (!labels->IsArray())
                throw BadConfig("the asset labels are no list");
            for (const Json& label : labels->Items())
                Asset_Labels.push_back(ConfigText(label));
        }
        if (const Json* tips = json.Find("unlock_tips")) {
            if (!tips->IsObject())
                throw BadConfig("the tips are no object");
            // Set before the loop, so an empty object leaves a map with no entries, while a
            // missing member leaves the optional unset.
            UnlockTips.emplace();
            for (const auto& [name, tip] : tips->Members())
                AddThreshold(*UnlockTips, Threshold(name), ConfigText(tip));
        }
        if (const Json* rewards = json.Find("rewards")) {
            if (!rewards->IsObject())
                throw BadConfig("the final rewards are no object");
            Rewards.emplace();
            for (const auto& [name, list] : rewards->Members()) {
                if (!list.IsArray())
                    throw BadConfig("a final reward is no list");
                AddThreshold(*Rewards, Threshold(name), RewardPackContainer::JsonArrayToContainer(list, "Jigsaw", {}));
            }
        }
        if (const Json* extra = json.Find("extra_pack")) {
            if (!extra->IsObject())
                throw BadConfig("the extra pack is no object");
            ExtraPack2.emplace();
            ReadConfigText(*extra, "ui", ExtraPack2->uiPrefab);
            ReadConfigText(*extra, "title", ExtraPack2->title);
            ReadConfigText(*extra, "desc", ExtraPack2->desc);
        }
        // Reached only when nothing above threw, so Success means that every member was read.
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        // Members read before the throw keep their values, so a filled Title or UnlockTips does
        // not show that the config is usable; LoadState does.
        LoadState = ActivityModuleState::Error;
    }
}

std::vector<int> ActivityConfig_Jigsaw::TipThresholds() const {
    return SortedKeys(UnlockTips);
}

std::vector<int> ActivityConfig_Jigsaw::RewardThresholds() const {
    return SortedKeys(Rewards);
}

// Looks for the exact threshold, not the nearest one below: with rewards at 5 and 10, asking for 7
// gives null. The pointer leads into Rewards, so it must not outlive this config.
const RewardPackContainer* ActivityConfig_Jigsaw::RewardAt(int threshold) const {
    return Rewards ? Rewards->Find(threshold) : nullptr;
}

// The track needs both texts, and one empty text is enough to close it. The goals are parsed
// first, and if they fail the point rewards are not tried.
ActivityConfig_JigsawTask::ActivityConfig_JigsawTask(const std::string& json_goals,
                                                     const std::string& json_goals_reward) {
    if (json_goals.empty() || json_goals_reward.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    jigsawTaskGoalsDic = JigsawTaskGoal::TryParseTask(json_goals);
    if (!jigsawTaskGoalsDic) {
        LoadState = ActivityModuleState::Error;
        return;
    }
    // When only the rewards fail, the state is Error but the goals stay set, and Rows() still
    // returns them.
    jigsawTaskPointReward = JigsawTaskPointReward::TryParse(json_goals_reward);
    LoadState = jigsawTaskPointReward ? ActivityModuleState::Success : ActivityModuleState::Error;
}

const JigsawTaskGoal::Rows& ActivityConfig_JigsawTask::Rows() const {
    // The method returns a reference, so the empty answer needs an object that outlives the call.
    static const JigsawTaskGoal::Rows none;
    return jigsawTaskGoalsDic ? *jigsawTaskGoalsDic : none;
}

std::vector<int> ActivityConfig_JigsawTask::PointThresholds() const {
    std::vector<int> thresholds;
    if (jigsawTaskPointReward) {
        for (const auto& [point, item] : jigsawTaskPointReward->points_rewards)
            thresholds.push_back(point);
    }
    std::ranges::sort(thresholds);
    return thresholds;
}
