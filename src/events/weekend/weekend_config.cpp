/*
 * Turns the JSON text of one weekend run into the fields of ActivityConfig_Weekend. The
 * constructor walks the keys in a fixed order and passes nested parts to small readers, one for
 * each kind of entry. A member that is absent leaves its field at the default, while a part of the
 * wrong shape makes a reader throw BadConfig. The constructor catches that and reports it through
 * LoadState, so callers must look there before relying on the fields. The map's id has to be read
 * before the packs, because their rewards are built with it.
 */
#include "events/weekend/weekend_config.h"

#include "core/globals/garden_utils.h"
#include "engine/core/enum_names.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/activity/activity_base.h"
#include "ui/framework/ui_global.h"

#include <algorithm>

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::ConfigNumber;
using Qelm::Activity::ActivityText::ConfigText;
using Qelm::Activity::ActivityText::PresentMember;
using Qelm::Activity::ActivityText::ReadConfigNumber;
using Qelm::Activity::ActivityText::ReadConfigText;

// Derives from std::runtime_error so that the constructor's single catch of std::exception takes
// it together with the other reading errors.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes a JSON boolean or exactly the texts "true" and "false"; "True" or the number 1 throws and
// ends the reading.
bool FlagOf(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    if (value.IsString() && (value.AsString() == "true" || value.AsString() == "false"))
        return value.AsString() == "true";
    throw BadConfig("no flag: " + value.Dump());
}

// Hands back the reference it was given, so the check can stand inside a loop header or a call.
// `what` only words the error.
const Json& ObjectAt(const Json& json, std::string_view what) {
    if (!json.IsObject())
        throw BadConfig(std::string(what) + " is no object");
    return json;
}

const Json& ListAt(const Json& json, std::string_view what) {
    if (!json.IsArray())
        throw BadConfig(std::string(what) + " is no list");
    return json;
}

std::vector<std::string> Texts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : ListAt(list, "a list of names").Items())
        texts.push_back(ConfigText(item));
    return texts;
}

// A text is parsed as it stands and other values by their JSON form, so the number 3 is looked up
// as "3". A group that cannot be matched throws, which fails the whole config rather than one
// entry.
FogGroupID FogGroupOf(const Json& value) {
    const std::optional<FogGroupID> group = value.IsString() ? engine::ParseEnum<FogGroupID>(value.AsString())
                                                             : engine::ParseEnum<FogGroupID>(value.Dump());
    if (!group)
        throw BadConfig("no fog group: " + value.Dump());
    return *group;
}

// Lenient about the threshold: a missing or unreadable "point" counts as 0, which puts the tier at
// the front once the list is sorted. Both item names go through UIGlobal's season lookup while
// reading, so the tier holds the looked-up prefab names and not the ones written in the table.
WeekendReward TierOf(const Json& json) {
    ObjectAt(json, "a tier");
    WeekendReward tier;
    if (const Json* point = PresentMember(json, "point"))
        tier.needCount = engine::TryParseInt(ConfigText(*point)).value_or(0);
    ReadConfigText(json, "free_item", tier.freePrefabName);
    tier.freePrefabName = UIGlobal::TryGetSeasonItemNowPrefab(tier.freePrefabName);
    ReadConfigNumber(json, "free_num", tier.freeNum);
    ReadConfigText(json, "item", tier.goldPassPrefabName);
    tier.goldPassPrefabName = UIGlobal::TryGetSeasonItemNowPrefab(tier.goldPassPrefabName);
    ReadConfigNumber(json, "num", tier.goldPassNum);
    return tier;
}

// Without "fogGroupID" the land keeps the value-initialised group; an unknown one throws.
PremiumLandInfo LandOf(const Json& json) {
    ObjectAt(json, "a premium land");
    PremiumLandInfo land;
    ReadConfigNumber(json, "index", land.index);
    if (const Json* group = PresentMember(json, "fogGroupID"))
        land.fogGroupID = FogGroupOf(*group);
    ReadConfigText(json, "title", land.title);
    ReadConfigText(json, "desc", land.desc);
    ReadConfigNumber(json, "gems", land.gems);
    ReadConfigNumber(json, "payID", land.payID);
    return land;
}

// No "rewards" member gives an empty container, but one that is not a list throws. `target` is
// passed on to the container; both packs' readers fill it with the map's id.
RewardPackContainer RewardsOf(const Json& json, std::string target = {}) {
    if (const Json* rewards = PresentMember(json, "rewards"))
        return RewardPackContainer::JsonArrayToContainer(ListAt(*rewards, "a pack's rewards"), {}, std::move(target));
    return {};
}

// A chance written as a number or as a text; an empty or unreadable text is none.
float RateOf(const Json& value) {
    if (value.IsNumber())
        return static_cast<float>(value.AsDouble());
    return engine::TryParseFloat(ConfigText(value)).value_or(0);
}

// A merge pack is sold on the map, and what it brings lands there: its energy and pieces are the map's.
WeekendMergePack MergePackOf(const Json& json, const std::string& mapLevelID) {
    ObjectAt(json, "a merge pack");
    WeekendMergePack pack;
    ReadConfigText(json, "target", pack.target);
    ReadConfigNumber(json, "duration", pack.duration);
    if (const Json* rate = PresentMember(json, "rate"))
        pack.rate = RateOf(*rate);
    ReadConfigNumber(json, "pay_id", pack.pay_id);
    pack.rewards = RewardsOf(json, mapLevelID);
    return pack;
}

// The special pack is sold on the map too, and what it brings lands there likewise.
WeekendSpecialPack SpecialPackOf(const Json& json, const std::string& mapLevelID) {
    ObjectAt(json, "a special pack");
    WeekendSpecialPack pack;
    ReadConfigNumber(json, "index", pack.index);
    ReadConfigNumber(json, "pay_id", pack.pay_id);
    pack.rewards = RewardsOf(json, mapLevelID);
    return pack;
}

// Stricter than RateOf: a text that is no number throws instead of counting as 0, so a bad
// position is not taken for a real one.
float CoordinateOf(const Json& value) {
    const std::optional<float> number = engine::TryParseFloat(ConfigText(value));
    if (!number)
        throw BadConfig("a coordinate is no number: " + value.Dump());
    return *number;
}

} // namespace

// The id is built from the enumerator's name, so renaming a fog group changes the id and lands
// already recorded as bought would no longer match it. A group named A gives "EventLand_A".
std::string PremiumLandInfo::SaveID() const {
    return "EventLand_" + engine::EnumName(fogGroupID);
}

ActivityConfig_Weekend::ActivityConfig_Weekend(const std::string& config) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const Json json = Json::Parse(config);
        ObjectAt(json, "the event");
        // Returning here leaves LoadState at its initial None, which tells an empty object apart
        // from an empty text.
        if (json.Count() == 0)
            return;
        ReadConfigText(json, "id", ID);
        if (const Json* match3 = PresentMember(json, "match3"))
            Match3 = FlagOf(*match3);
        if (const Json* reward = PresentMember(json, "match3_reward")) {
            // Each entry in turn names the item and its range, so the last one stands.
            for (const auto& [item, range] : ObjectAt(*reward, "the match-3 reward").Members()) {
                Match3RewardItem = item;
                std::tie(Match3RewardNumMin, Match3RewardNumMax) = GardenUtils::ParseRange(ConfigText(range));
            }
        }
        // Only the first entry spells out std::pair; the braced ones after it take their type from
        // it. "map" has to stay in this early group, since the merge and special packs below use
        // mapLevelID.
        for (auto [key, field] : {std::pair{"map", &mapLevelID},
                                  {"event_bg", &eventBg},
                                  {"name", &NameKey},
                                  {"icon_name", &EventIconName},
                                  {"tip", &TipLocKey},
                                  {"dialogue_enter", &dialogue_enter},
                                  {"final_reward", &finalReward}})
            ReadConfigText(json, key, *field);
        if (const Json* names = PresentMember(json, "show_special_card_bg"))
            show_special_card_bg = Texts(*names);
        if (const Json* rewards = PresentMember(json, "rewards")) {
            // Set before the tiers are read, so an empty list still differs from an absent one:
            // both give a TierCount of 0, but only the absent one leaves Rewards without a value.
            Rewards.emplace();
            for (const Json& tier : ListAt(*rewards, "the tiers").Items())
                Rewards->push_back(TierOf(tier));
            // Stable, so tiers with equal thresholds keep the table's order: 50, 0, 50 becomes 0,
            // then the first 50, then the second.
            std::ranges::stable_sort(*Rewards, {}, &WeekendReward::needCount);
        }
        for (auto [key, field] : {std::pair{"ui_loading", &loadingUI},
                                  {"ui_help", &helpUI},
                                  {"ui_preview", &previewUI},
                                  {"ui_play", &playUI},
                                  {"ui_show_last", &showLastUI},
                                  {"ui_energy_shop", &energyShopUI},
                                  {"ui_lack_energy", &lackEnergyUI},
                                  {"ui_dialogue", &dialogueUI},
                                  {"ui_drawnObject_next_recharge", &drawnObjectNextRechargeUI},
                                  {"ui_premium_land_info", &premiumLandInfoUI},
                                  {"pack_icon1", &pack1IconName},
                                  {"pack_icon2", &pack2IconName},
                                  {"push_pack_ui", &pushPackUI},
                                  {"push_pack_title", &pushPackTitle},
                                  {"push_pack_desc", &pushPackDesc},
                                  {"bgm", &bgm}})
            ReadConfigText(json, key, *field);
        if (const Json* lands = PresentMember(json, "premium_land")) {
            // The key comes from the member's name, wrapped as JSON so that FogGroupOf can parse
            // it; the land's own fogGroupID is read from its body.
            for (const auto& [name, land] : ObjectAt(*lands, "the premium lands").Members())
                PremiumLandInfos.Set(FogGroupOf(Json(name)), LandOf(land));
        }
        if (const Json* position = PresentMember(json, "map_reward_position")) {
            const Json* x = PresentMember(ObjectAt(*position, "the reward position"), "x");
            const Json* y = PresentMember(*position, "y");
            // The position is taken only as a pair; with just one of the two given, it stays at 0,
            // 0.
            if (x && y)
                mapRewardPosition = Vector2(CoordinateOf(*x), CoordinateOf(*y));
        }
        if (const Json* labels = PresentMember(json, "asset_label"))
            Asset_Labels = Texts(*labels);
        if (const Json* replace = PresentMember(json, "tiled_replace")) {
            for (const auto& [from, to] : ObjectAt(*replace, "the tile replacements").Members())
                TiledReplace.Set(from, ConfigText(to));
        }
        if (const Json* packs = PresentMember(json, "merge_pack")) {
            for (const Json& pack : ListAt(*packs, "the merge packs").Items())
                MergePacks.push_back(MergePackOf(pack, mapLevelID));
            // Groups the packs by target, making the list when a target first appears. Packs for
            // A, B, A give A the first and third and B the second. The entries are copies, so a
            // change to MergePacks afterwards would not show up here.
            for (const WeekendMergePack& pack : MergePacks) {
                if (!MergePackDic.Find(pack.target))
                    MergePackDic.Set(pack.target, {});
                MergePackDic.Find(pack.target)->push_back(pack);
            }
        }
        if (const Json* packs = PresentMember(json, "special_pack")) {
            for (const Json& pack : ListAt(*packs, "the special packs").Items())
                SpecialPacks.push_back(SpecialPackOf(pack, mapLevelID));
        }
        // Reached only when every part above was read, so Success means that no reader threw.
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}
