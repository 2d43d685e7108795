/*
 * Turns the event shop's table texts into config objects, with one constructor for each kind of
 * table, and records the outcome in LoadState. Empty text gives Closed, text that cannot be used
 * gives Error and a usable one gives Playing, so LoadState has to be looked at before the other
 * fields are used. The first config names the goal, reward and progress tables, and the other two
 * constructors take the texts of such tables. Once loaded, the pass judges a reported target by
 * the same function that serves the task rows.
 */
#include "events/event_shop/event_shop_config.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/activity/activity_base.h"

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::ConfigNumber;

// Deriving from std::runtime_error is what lets the constructors' std::exception handlers catch
// this and turn it into Error. Those handlers do not pass the message on.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A present text, or nothing when the key is missing or null; any other kind of value is a fault.
void ReadText(const Json& json, std::string_view key, std::string& into) {
    const Json* value = json.Find(key);
    // Returning without touching the target keeps a default set in the class: with no
    // "config_cycle_pack" key, Config_CyclePack stays "event_shop_cycle_pack". An empty string in
    // the table does overwrite it.
    if (!value || value->IsNull())
        return;
    if (!value->IsString())
        throw BadConfig(fmt::format("\"{}\" is no text", key));
    into = value->AsString();
}

// An enumeration written by its name or its number.
template <class Enum>
Enum EnumOf(const Json& value) {
    // Dump turns a number into its digits, so 7 and "7" take the same path: tried first as a name,
    // then as an integer.
    const std::string text = value.IsString() ? value.AsString() : value.Dump();
    if (const std::optional<Enum> parsed = engine::ParseEnum<Enum>(text))
        return *parsed;
    if (const std::optional<int> number = engine::TryParseInt(text))
        return static_cast<Enum>(*number);
    throw BadConfig("no such name: " + value.Dump());
}

// False for a missing key and for an explicit null alike. The constructors ask this before
// indexing with json[key], so an optional part is skipped rather than read.
bool Present(const Json& json, std::string_view key) {
    const Json* value = json.Find(key);
    return value && !value->IsNull();
}

} // namespace

ActivityConfig_EventShop::ActivityConfig_EventShop(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityState::Closed;
        return;
    }
    try {
        const Json json = Json::Parse(config);
        // An object without members is an Error, unlike the empty text above: a table was given
        // but holds nothing.
        if (!json.IsObject() || json.Count() == 0) {
            LoadState = ActivityState::Error;
            return;
        }
        // The first element spells out the pair type, which the braced elements after it are
        // converted to.
        for (auto [key, field] : {std::pair{"id", &Id},
                                  {"title", &Title},
                                  {"desc_1", &Desc1},
                                  {"desc_2", &Desc2},
                                  {"config_goals", &Config_Goals},
                                  {"config_goals_rewards", &Config_Goals_Rewards},
                                  {"config_cycle_pack", &Config_CyclePack},
                                  {"config_progress", &Config_Progress},
                                  {"UIPanel_EventShop", &UIPanel_EventShop},
                                  {"UI_EventShop_Item", &UI_EventShop_Item},
                                  {"UIPanel_EventShop_Info", &UIPanel_EventShop_Info},
                                  {"UIPanel_EventShopTask", &UIPanel_EventShopTask},
                                  {"UI_EventShopTask_Task", &UI_EventShopTask_Task},
                                  {"UIPanel_EventShopTask_Info", &UIPanel_EventShopTask_Info},
                                  {"UIPanel_EventShopProgress", &UIPanel_EventShopProgress},
                                  {"UI_EventShopProgress_Task", &UI_EventShopProgress_Task},
                                  {"UIPanel_EventShopProgress_Info", &UIPanel_EventShopProgress_Info},
                                  {"UIPanel_CyclePack", &UIPanel_CyclePack},
                                  {"UIPanel_ThreeAddOnePack", &UIPanel_ThreeAddOnePack},
                                  {"pack_reward_change", &pack_reward_change}})
            ReadText(json, key, *field);
        if (Present(json, "asset_label")) {
            for (const Json& label : json["asset_label"].Items()) {
                if (!label.IsString())
                    throw BadConfig("an asset label is no text");
                Asset_Labels.push_back(label.AsString());
            }
        }
        if (Present(json, "shop")) {
            // Engaged before the loop, so an empty list still counts as a shop in the completeness
            // check below. A missing or null key leaves it unset and ends in Error.
            Shops.emplace();
            for (const Json& element : json["shop"].Items()) {
                if (!element.IsObject())
                    throw BadConfig("a shop slot is no object");
                // A slot that is no object fails the whole config, while an object lacking one of
                // these five keys is only skipped.
                const bool whole = std::ranges::all_of(
                    std::initializer_list<std::string_view>{"position", "name", "num", "cost", "limit"},
                    [&](std::string_view key) { return Present(element, key); });
                if (!whole)
                    continue;
                EventShopItem item;
                item.pos = ConfigNumber(element["position"]);
                std::string name;
                // The check above proves only that a name is present. ReadText also demands text,
                // so a numeric name throws and fails the config.
                ReadText(element, "name", name);
                item.rewardPack = RewardPack(name, ConfigNumber(element["num"]));
                item.cost = ConfigNumber(element["cost"]);
                item.limit = ConfigNumber(element["limit"]);
                // Position 3 is filed under the key "3". TryAdd keeps the first slot at a
                // position, so a later duplicate is dropped without an error.
                Shops->TryAdd(std::to_string(item.pos), item);
            }
        }
        if (Present(json, "rewards")) {
            Rewards.emplace();
            // Thresholds may be written in any order, so the highest is found by comparison: with
            // 100, 300 and 200, the container of 300 is kept. Starting at 0 means that a threshold
            // of 0 or below does not become the last one.
            int highest = 0;
            for (const auto& [key, rewards] : json["rewards"].Members()) {
                const std::optional<int> threshold = engine::TryParseInt(key);
                if (!threshold)
                    throw BadConfig(fmt::format("a threshold is no whole number: {}", key));
                if (!rewards.IsArray())
                    throw BadConfig("a threshold's rewards are no list");
                RewardPackContainer container = RewardPackContainer::JsonArrayToContainer(rewards, "EventShop", {});
                if (*threshold > highest) {
                    highest = *threshold;
                    // Copied here, before the container is moved into Rewards; the move has to
                    // stay last.
                    LastRewardPackContainer = container;
                }
                Rewards->Set(*threshold, std::move(container));
            }
        }
        if (Present(json, "extra_pack")) {
            const Json& pack = json["extra_pack"];
            if (!pack.IsObject())
                throw BadConfig("the extra pack is no object");
            // The pack is optional and has no part in the completeness check. Each of its three
            // texts may be missing and then stays empty.
            ExtraPack1.emplace();
            ReadText(pack, "ui", ExtraPack1->uiPrefab);
            ReadText(pack, "title", ExtraPack1->title);
            ReadText(pack, "desc", ExtraPack1->desc);
        }
        // Only what is listed here is required. The title, the info panels and the extra pack may
        // be absent, but a config without "config_progress" is an Error even when all else was
        // read.
        const bool complete = !Config_Goals.empty() && !Config_Goals_Rewards.empty() && !Config_Progress.empty() &&
                              !UIPanel_EventShop.empty() && !UIPanel_EventShopTask.empty() &&
                              !UI_EventShopTask_Task.empty() && Shops && Rewards;
        LoadState = complete ? ActivityState::Playing : ActivityState::Error;
    } catch (const std::exception&) {
        // What was read before the throw stays in the fields, so a config in Error can be partly
        // filled.
        LoadState = ActivityState::Error;
    }
}

ActivityConfig_EventShopTask::ActivityConfig_EventShopTask(const std::string& json_goals,
                                                           const std::string& json_goals_reward) {
    // Either text being empty is enough for Closed, even if the other one could be parsed.
    if (json_goals.empty() || json_goals_reward.empty()) {
        LoadState = ActivityState::Closed;
        return;
    }
    std::optional<JigsawTaskGoal::Rows> rows = JigsawTaskGoal::TryParseTask(json_goals);
    std::optional<JigsawTaskPointReward> track = JigsawTaskPointReward::TryParse(json_goals_reward);
    // Both results are checked before either is moved into its member, so a failed load leaves
    // both members at their defaults instead of rows without their track.
    if (!rows || !track) {
        LoadState = ActivityState::Error;
        return;
    }
    shopTaskGoalsDic = std::move(*rows);
    shopTaskPointReward = std::move(*track);
    LoadState = ActivityState::Playing;
}

ActivityConfig_EventShopProgress::ActivityConfig_EventShopProgress(const std::string& json_progress) {
    if (json_progress.empty()) {
        LoadState = ActivityState::Closed;
        return;
    }
    try {
        const Json json = Json::Parse(json_progress);
        // An object with no members passes this test, but it has no "task" and so still reaches
        // Error at the end.
        if (!json.IsObject()) {
            LoadState = ActivityState::Error;
            return;
        }
        ReadText(json, "title", title);
        ReadText(json, "desc_1", desc_1);
        ReadText(json, "desc_2", desc_2);
        ReadText(json, "mission_desc", missionDesc);
        ReadText(json, "targetPrefab", targetPrefab);
        if (Present(json, "mission"))
            missionType = EnumOf<GameActionTypeID>(json["mission"]);
        // An empty text counts as no category and leaves NONE. Without this test it would go to
        // EnumOf, which throws for text that is neither a name nor a number.
        if (Present(json, "targetCategory") &&
            !(json["targetCategory"].IsString() && json["targetCategory"].AsString().empty()))
            targetCategory = EnumOf<CategoryID>(json["targetCategory"]);
        if (Present(json, "task")) {
            progressGoalsDic.emplace();
            for (const auto& [name, step] : json["task"].Members()) {
                // A step lacking either number fails the whole pass, where an incomplete shop slot
                // is merely skipped. The step's name serves only the error message.
                if (!Present(step, "num") || !Present(step, "EventCoin"))
                    throw BadConfig(fmt::format("the step \"{}\" lacks its count or its coins", name));
                const EventShopProgressTask task{ConfigNumber(step["num"]), ConfigNumber(step["EventCoin"])};
                // Steps are keyed by their count, so counts must be unique: with two steps at 20,
                // the second TryAdd returns false and the pass ends in Error.
                if (!progressGoalsDic->TryAdd(task.num, task))
                    throw BadConfig(fmt::format("two steps at {}", task.num));
            }
        }
        // An empty "task" object still gives Playing, with no steps; a missing or null one leaves
        // the map unset.
        LoadState = progressGoalsDic ? ActivityState::Playing : ActivityState::Error;
    } catch (const std::exception&) {
        // Drops the steps added before the fault, so no half-read list remains. Texts and a
        // mission already read are kept.
        progressGoalsDic.reset();
        LoadState = ActivityState::Error;
    }
}

bool ActivityConfig_EventShopProgress::Accepts(GameActionTypeID actionType, const Ref<DrawnObject>& targetObject,
                                               const std::string& targetPrefabName, CategoryID targetCategoryID) const {
    // The None test is needed because a table without "mission" leaves None, which would otherwise
    // equal a report whose action is None.
    if (missionType == GameActionTypeID::None || missionType != actionType)
        return false;
    // A temporary row carrying only the target fields puts the pass under the same rule as the
    // task rows.
    JigsawTaskGoal target;
    target.targetPrefab = targetPrefab;
    target.targetCategory = targetCategory;
    return EventShopAcceptsTarget(target, targetObject, targetPrefabName, targetCategoryID);
}

// The shortcut for ANY holds only for a row that names no prefab. A row with a targetPrefab goes
// on to MatchesTarget even when the report says ANY, and the answer is then that method's alone.
bool EventShopAcceptsTarget(const JigsawTaskGoal& row, const Ref<DrawnObject>& targetObject,
                            const std::string& targetPrefabName, CategoryID targetCategoryID) {
    // A report for any category counts for a row that asks for one.
    if (row.targetPrefab.empty() && targetCategoryID == CategoryID::ANY)
        return true;
    return row.MatchesTarget(targetObject, targetPrefabName, targetCategoryID);
}
