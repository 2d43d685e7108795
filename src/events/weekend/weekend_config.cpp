#include "events/weekend/weekend_config.h"

#include "core/globals/garden_utils.h"
#include "engine/core/enum_names.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "ui/framework/ui_global.h"

#include <algorithm>

namespace {

using engine::Json;

struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Json* Present(const Json& json, std::string_view key) {
    const Json* value = json.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

// A member's text: a string's content, any other plain value as written.
std::string TextOf(const Json& value) {
    if (value.IsString())
        return value.AsString();
    if (value.IsObject() || value.IsArray())
        throw BadConfig("a text is a list or an object: " + value.Dump());
    return value.Dump();
}

void ReadText(const Json& json, std::string_view key, std::string& into) {
    if (const Json* value = Present(json, key))
        into = TextOf(*value);
}

// A whole number written as a number or as a text.
int NumberOf(const Json& value) {
    const std::optional<int> number = value.IsString() ? engine::TryParseInt(value.AsString()) : value.TryInt();
    if (!number)
        throw BadConfig("no whole number: " + value.Dump());
    return *number;
}

void ReadNumber(const Json& json, std::string_view key, int& into) {
    if (const Json* value = Present(json, key))
        into = NumberOf(*value);
}

bool FlagOf(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    if (value.IsString() && (value.AsString() == "true" || value.AsString() == "false"))
        return value.AsString() == "true";
    throw BadConfig("no flag: " + value.Dump());
}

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
        texts.push_back(TextOf(item));
    return texts;
}

FogGroupID FogGroupOf(const Json& value) {
    const std::optional<FogGroupID> group = value.IsString() ? engine::ParseEnum<FogGroupID>(value.AsString())
                                                             : engine::ParseEnum<FogGroupID>(value.Dump());
    if (!group)
        throw BadConfig("no fog group: " + value.Dump());
    return *group;
}

WeekendReward TierOf(const Json& json) {
    ObjectAt(json, "a tier");
    WeekendReward tier;
    if (const Json* point = Present(json, "point"))
        tier.needCount = engine::TryParseInt(TextOf(*point)).value_or(0);
    ReadText(json, "free_item", tier.freePrefabName);
    tier.freePrefabName = UIGlobal::TryGetSeasonItemNowPrefab(tier.freePrefabName);
    ReadNumber(json, "free_num", tier.freeNum);
    ReadText(json, "item", tier.goldPassPrefabName);
    tier.goldPassPrefabName = UIGlobal::TryGetSeasonItemNowPrefab(tier.goldPassPrefabName);
    ReadNumber(json, "num", tier.goldPassNum);
    return tier;
}

PremiumLandInfo LandOf(const Json& json) {
    ObjectAt(json, "a premium land");
    PremiumLandInfo land;
    ReadNumber(json, "index", land.index);
    if (const Json* group = Present(json, "fogGroupID"))
        land.fogGroupID = FogGroupOf(*group);
    ReadText(json, "title", land.title);
    ReadText(json, "desc", land.desc);
    ReadNumber(json, "gems", land.gems);
    ReadNumber(json, "payID", land.payID);
    return land;
}

RewardPackContainer RewardsOf(const Json& json, std::string target = {}) {
    if (const Json* rewards = Present(json, "rewards"))
        return RewardPackContainer::JsonArrayToContainer(ListAt(*rewards, "a pack's rewards"), {}, std::move(target));
    return {};
}

// A chance written as a number or as a text; an empty or unreadable text is none.
float RateOf(const Json& value) {
    if (value.IsNumber())
        return static_cast<float>(value.AsDouble());
    return engine::TryParseFloat(TextOf(value)).value_or(0);
}

// A merge pack is sold on the map, and what it brings lands there: its energy and pieces are the map's.
WeekendMergePack MergePackOf(const Json& json, const std::string& mapLevelID) {
    ObjectAt(json, "a merge pack");
    WeekendMergePack pack;
    ReadText(json, "target", pack.target);
    ReadNumber(json, "duration", pack.duration);
    if (const Json* rate = Present(json, "rate"))
        pack.rate = RateOf(*rate);
    ReadNumber(json, "pay_id", pack.pay_id);
    pack.rewards = RewardsOf(json, mapLevelID);
    return pack;
}

WeekendSpecialPack SpecialPackOf(const Json& json) {
    ObjectAt(json, "a special pack");
    WeekendSpecialPack pack;
    ReadNumber(json, "index", pack.index);
    ReadNumber(json, "pay_id", pack.pay_id);
    pack.rewards = RewardsOf(json);
    return pack;
}

float CoordinateOf(const Json& value) {
    const std::optional<float> number = engine::TryParseFloat(TextOf(value));
    if (!number)
        throw BadConfig("a coordinate is no number: " + value.Dump());
    return *number;
}

} // namespace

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
        if (json.Count() == 0)
            return;
        ReadText(json, "id", ID);
        if (const Json* match3 = Present(json, "match3"))
            Match3 = FlagOf(*match3);
        if (const Json* reward = Present(json, "match3_reward")) {
            // Each entry in turn names the item and its range, so the last one stands.
            for (const auto& [item, range] : ObjectAt(*reward, "the match-3 reward").Members()) {
                Match3RewardItem = item;
                std::tie(Match3RewardNumMin, Match3RewardNumMax) = GardenUtils::ParseRange(TextOf(range));
            }
        }
        for (auto [key, field] : {std::pair{"map", &mapLevelID},
                                  {"event_bg", &eventBg},
                                  {"name", &NameKey},
                                  {"icon_name", &EventIconName},
                                  {"tip", &TipLocKey},
                                  {"dialogue_enter", &dialogue_enter},
                                  {"final_reward", &finalReward}})
            ReadText(json, key, *field);
        if (const Json* names = Present(json, "show_special_card_bg"))
            show_special_card_bg = Texts(*names);
        if (const Json* rewards = Present(json, "rewards")) {
            Rewards.emplace();
            for (const Json& tier : ListAt(*rewards, "the tiers").Items())
                Rewards->push_back(TierOf(tier));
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
            ReadText(json, key, *field);
        if (const Json* lands = Present(json, "premium_land")) {
            for (const auto& [name, land] : ObjectAt(*lands, "the premium lands").Members())
                PremiumLandInfos.Set(FogGroupOf(Json(name)), LandOf(land));
        }
        if (const Json* position = Present(json, "map_reward_position")) {
            const Json* x = Present(ObjectAt(*position, "the reward position"), "x");
            const Json* y = Present(*position, "y");
            if (x && y)
                mapRewardPosition = Vector2(CoordinateOf(*x), CoordinateOf(*y));
        }
        if (const Json* labels = Present(json, "asset_label"))
            Asset_Labels = Texts(*labels);
        if (const Json* replace = Present(json, "tiled_replace")) {
            for (const auto& [from, to] : ObjectAt(*replace, "the tile replacements").Members())
                TiledReplace.Set(from, TextOf(to));
        }
        if (const Json* packs = Present(json, "merge_pack")) {
            for (const Json& pack : ListAt(*packs, "the merge packs").Items())
                MergePacks.push_back(MergePackOf(pack, mapLevelID));
            for (const WeekendMergePack& pack : MergePacks) {
                if (!MergePackDic.Find(pack.target))
                    MergePackDic.Set(pack.target, {});
                MergePackDic.Find(pack.target)->push_back(pack);
            }
        }
        if (const Json* packs = Present(json, "special_pack")) {
            for (const Json& pack : ListAt(*packs, "the special packs").Items())
                SpecialPacks.push_back(SpecialPackOf(pack));
        }
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}
