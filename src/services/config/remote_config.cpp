/*
 * Fetches configuration texts by key and turns them into typed fields when a getter first needs
 * them. Most getters go through TryGetRemoteConfig, which keeps the text in remoteJsonConfig and
 * hands it to OnEnterKey, where the key's name selects the parser. The parsers throw on a value of
 * the wrong shape, and ReadOrWarn turns that into a warning. Shop tags, the battle pass offer and
 * the plain integer switches ask the host directly and keep their own mark of having been read.
 */
#include "services/config/remote_config.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/lists.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/common/data_extensions.h"
#include "platform/config/remote_config_system.h"
#include "ui/framework/ui_global.h"

using engine::Json;

namespace {

constexpr const char* kGroupPrefix = "group_";
constexpr int kOfferSlots = 12;
constexpr int kDefaultConversionLevel = 11;

// Keys that count as taken in even when the host has no value for them.
const engine::OrderedMap<std::string, std::string> kBuiltInTexts = {
    {"firestore_auto_save", "300"}, {"off_annoymous", "false"}, {"off_Verifiy", "false"},
    {"convert_prefabname", "NULL"}, {"days_new_account", "3"},  {"check_version", "1.2.9"},
};

// Text that is no integer counts as 0, so a caller that wants another default for an absent member
// has to test for the member first.
int Number(const std::string& text) {
    return engine::TryParseInt(text).value_or(0);
}

// A value may be written in place or as a text that holds its JSON. Throws when it is of another kind.
Json Unwrap(const Json& value, Json::Kind kind) {
    // OnEnterKey passes whole values as plain text, which arrive here as a JSON string and are
    // parsed once. Null passes the check below, so an absent member comes back as null instead of
    // throwing.
    Json content = value.IsString() ? Json::Parse(value.AsString()) : value;
    if (!content.IsNull() && content.GetKind() != kind)
        throw engine::JsonError("a value has the wrong shape");
    return content;
}

Json ObjectIn(const Json& value) {
    return Unwrap(value, Json::Kind::Object);
}

Json ArrayIn(const Json& value) {
    return Unwrap(value, Json::Kind::Array);
}

// "name,count"
std::optional<GiftReward> ReadGift(const Json& text) {
    const auto parts = engine::Split(text.AsString(), ',');
    // Text without a comma, or with more than one, gives no gift. A count that is no number still
    // gives a gift, with a count of 0.
    if (parts.size() != 2)
        return std::nullopt;
    return GiftReward{UIGlobal::TryGetSeasonItemNowPrefab(parts[0]), Number(parts[1])};
}

// The members "item_1" to "item_<count>".
std::vector<GiftReward> ReadGifts(const Json& object, int count) {
    std::vector<GiftReward> gifts;
    for (int slot = 1; slot <= count; ++slot) {
        // An unreadable slot is skipped, not kept as a gap: if only "item_1" and "item_3" can be
        // read, the list has two entries.
        if (const auto gift = ReadGift(object[fmt::format("item_{}", slot)]))
            gifts.push_back(*gift);
    }
    return gifts;
}

Shared<FlyADData> ReadFlyAds(const Json& settings) {
    if (settings.IsNull())
        return nullptr;
    const auto data = MakeShared<FlyADData>(Number(settings.GetString("time")), Number(settings.GetString("limit")));
    const Json offers = ArrayIn(settings["items"]);
    for (const Json& offer : offers.Items()) {
        // Each offer gets its list before its gifts are read, so an offer without a readable gift
        // still holds its place as an empty list.
        auto& rewards = data->rewardItemsList.emplace_back();
        for (const GiftReward& gift : ReadGifts(offer, 3))
            rewards.push_back(MakeShared<RewardItem>(gift.name, gift.num, "secret"));
    }
    return data;
}

BattlePassLastPayOffer ReadPassOffer(const Json& entry, bool isGoldPass) {
    BattlePassLastPayOffer offer{.isGoldPass = isGoldPass};
    // A "bill" offer needs no payType set because Bill is the field's default. Any other type also
    // stays Bill, with an empty payID.
    if (entry.GetString("type") == "gems") {
        offer.payType = BattlePassLastPayType::Gems;
        offer.gemsCost = Number(entry.GetString("gems"));
    } else if (entry.GetString("type") == "bill") {
        offer.payID = entry.GetString("payID");
    }
    const Json items = ObjectIn(entry["items"]);
    for (int slot = 1; items.IsObject() && slot <= kOfferSlots; ++slot) {
        const auto gift = ReadGift(items[std::to_string(slot)]);
        // The null keeps the slots aligned: the reward of slot "3" is at index 2 even when slot
        // "2" has none. Without an items object the loop does not run and the list stays empty.
        offer.rewardItems.push_back(gift ? MakeShared<RewardItem>(gift->name, gift->num, "lastOffer") : nullptr);
    }
    return offer;
}

std::vector<BattlePassLastPayOffer> ReadPassOffers(const Json& offers) {
    // Callers rely on this order, free track at index 0 and gold at index 1. If either offer
    // throws, neither is stored.
    return {ReadPassOffer(ObjectIn(offers["free"]), false), ReadPassOffer(ObjectIn(offers["goldpass"]), true)};
}

void ReadStarterPacks(const Json& packs, std::vector<RemoteConfig::Pack>& definitions) {
    for (const std::string number : {"1", "2", "3"}) {
        const Json pack = ObjectIn(packs[number]);
        // A pack without a payID becomes -1 and is skipped, so the resulting list can be shorter
        // than three.
        const int payId = pack.Has("payID") ? Number(pack.GetString("payID")) : -1;
        if (payId < 0)
            continue;
        // Only the first element of the items array is read, with up to three gifts. The number at
        // the end of the save id keeps the three packs apart.
        definitions.push_back(PremiumCurrencyPackDefinition::Register(
            RemoteConfig::InAppMessage_PushPack_SaveIDPrefix + number, std::to_string(payId),
            ReadGifts(ArrayIn(pack["items"])[0], 3), 0, 0));
    }
}

RemoteConfig::Pack ReadMiniPack(const Json& pack) {
    int gems = 0;
    std::vector<BundleItem> items;
    // The items are looked at only when the pack has a payID. As in the starter packs, they sit in
    // the first element of an array, here with up to five gifts.
    for (const GiftReward& gift : ReadGifts(pack.Has("payID") ? ArrayIn(pack["items"])[0] : Json(), 5)) {
        // Gems go into the pack's own gem amount instead of its item list. A second gems entry
        // replaces the first: 50 and then 20 gives 20. The name compared is the one that came out
        // of the season lookup in ReadGift.
        if (gift.name == "gems")
            gems = gift.num;
        else
            items.push_back({gift.name, BundleItemType::IN_GAME_ITEM, gift.num});
    }
    return PremiumCurrencyPackDefinition::Register("pack_minievent", pack.GetString("payID"), gems, std::move(items));
}

DupeADLimit ReadDupeLimit(const Json& settings) {
    const DupeADLimit defaults;
    // Testing for the member keeps the defaults of 10 and 1 when it is absent, where Number alone
    // would give 0.
    return {settings.Has("probability") ? Number(settings.GetString("probability")) : defaults.probability,
            settings.Has("limit") ? Number(settings.GetString("limit")) : defaults.limit};
}

// Stops a parser's exception here, so a bad value costs a warning and the getter goes on with what
// the field holds. Whatever the parser stored before it threw remains: a starter pack registered
// before a broken one stays in the list.
template <typename Reader>
void ReadOrWarn(std::string_view key, const Reader& read) {
    try {
        read();
    } catch (const std::exception& error) {
        Log::Warning("The remote value {} cannot be read: {}", key, error.what());
    }
}

} // namespace

bool RemoteConfig::TryGetRemoteConfig(const std::string& keyName, const std::string& addresspath) {
    if (remoteJsonConfig.Contains(keyName))
        return true;
    return engine::RunContained(keyName, [&] {
        const std::string value = RemoteConfigSystem::Instance().GetRemoteConfig_String(keyName, addresspath);
        // A key with neither a host value nor a built-in text is not recorded, so the next call
        // asks for it again.
        if (!value.empty()) {
            // Stored before it is parsed, so a value that cannot be read is neither fetched nor
            // warned about a second time.
            remoteJsonConfig.Set(keyName, value);
            ReadOrWarn(keyName, [&] { OnEnterKey(keyName, value); });
        } else if (const std::string* builtIn = kBuiltInTexts.Find(keyName)) {
            // The built-in text only marks the key as taken in. It does not pass through
            // OnEnterKey, so the typed field keeps its own initial value, such as 300 for
            // firestoreSaveInterval.
            remoteJsonConfig.Set(keyName, *builtIn);
        }
    });
}

const RemoteConfig::Names* RemoteConfig::TryGetGroupRewardList(const std::string& groupName) {
    if (!groupName.starts_with(kGroupPrefix))
        return nullptr;
    // Must come before the lookup, since taking the key in is what fills group_rewards.
    TryGetRemoteConfig(groupName);
    return group_rewards.Find(groupName);
}

std::string RemoteConfig::TryGetGroupRewardRandom(const std::string& groupName) {
    const Names* names = TryGetGroupRewardList(groupName);
    // OnEnterKey creates a group's entry only along with its first name, so a list found here is
    // not empty and there is a name to draw.
    return names ? names->at(engine::Random::Range(0, engine::CountOf(*names))) : std::string();
}

bool RemoteConfig::IsDotCompleteLevel(int levelIndex) {
    // The default level is put into the list itself, so it stays there for later calls.
    if (Taken("conversion_levels", dotPointLevelList).empty())
        dotPointLevelList.push_back(kDefaultConversionLevel);
    return engine::Contains(dotPointLevelList, levelIndex);
}

bool RemoteConfig::TryGetCloudLevelShopTagDict(const std::string& levelid, Names& tagList) {
    // The flag is set before the host is asked, so the request is made once even if it brings
    // nothing.
    if (!std::exchange(hasGetRemote_ShopTag, true)) {
        cloudLevelShopTagDict = DataExtensions::ToSafeDeserializeJson<engine::OrderedMap<std::string, Names>>(
            RemoteConfigSystem::Instance().GetRemoteConfig_String("level_shoptag"));
    }
    // The caller's list is overwritten for an unknown level too; the return value tells the two
    // cases apart.
    tagList = cloudLevelShopTagDict.Get(levelid);
    return cloudLevelShopTagDict.Contains(levelid);
}

const std::vector<BattlePassLastPayOffer>& RemoteConfig::TryGetBattlePassLastPayOffer() {
    constexpr const char* key = "battle_pass_offer";
    // Emptiness is the mark for unread here: the host is asked on each call until an offer has
    // been read, after which the list holds two entries.
    if (battlePassLastPayOfferOfferArray.empty()) {
        const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(key, key);
        if (!text.empty())
            ReadOrWarn(key, [&] { OnEnterKey(key, text); });
    }
    return battlePassLastPayOfferOfferArray;
}

Shared<FlyADData> RemoteConfig::TryGetFlyADReward_InGarden() {
    TryGetRemoteConfig("ad_float_garden2", "ad_float_garden2");
    return FlyADData_InGarden;
}

RemoteConfig::Rewards RemoteConfig::GetRewardItemInfo(const std::string& text, const std::string& source) {
    Rewards rewards;
    for (const std::string& piece : engine::Split(text, ';')) {
        const auto gift = ReadGift(piece);
        // ReadGift turns a bad count into 0, so the count is parsed again to drop such a piece.
        // "a,2;b;c,x" gives two of a and nothing else, while "a,0" is kept.
        if (gift && engine::TryParseInt(piece.substr(piece.find(',') + 1)))
            rewards.push_back(MakeShared<RewardItem>(gift->name, gift->num, source));
    }
    if (rewards.empty())
        rewards.push_back(MakeShared<RewardItem>("Premium_1_Root", 1, source));
    return rewards;
}

bool RemoteConfig::ShowUberTimeShop() {
    // A flag marks the read, because the field starts at 1, which is also a real answer. That 1 is
    // replaced before the first comparison.
    if (!std::exchange(isGetShowUberTimeShopConfig, true))
        showUberTimeShopConfig = RemoteConfigSystem::Instance().GetRemoteConfig_Int("show_home_timeshop", 0);
    return showUberTimeShopConfig == 1;
}

int RemoteConfig::Integer(const char* key, int& field, int unread, int defaultValue) {
    // `unread` should be a number the host does not send: a field that receives it still looks
    // unread and is asked for again on the next call.
    if (field == unread)
        field = RemoteConfigSystem::Instance().GetRemoteConfig_Int(key, defaultValue);
    return field;
}

const RemoteConfig::Rewards& RemoteConfig::AdRewardOr(Rewards& rewards, const char* name, int count,
                                                      const char* source) {
    // The key is taken in before the test for emptiness. The fallback is then stored in the field,
    // so later calls return the same item, until ReadAdRewards assigns a new list over it.
    if (Taken(AdRewardsKey, rewards).empty())
        rewards.push_back(MakeShared<RewardItem>(name, count, source));
    return rewards;
}

// Each value that the host supplies is sorted by key here. A key without a branch, such as
// "check_version", is kept as text only.
void RemoteConfig::OnEnterKey(const std::string& keyName, const std::string& jsonStr) {
    if (keyName.starts_with(kGroupPrefix)) {
        // Names go through the season lookup once, when the key is taken in, and the results are
        // what the group getters return.
        for (const std::string& name : ArrayIn(jsonStr).As<Names>())
            group_rewards.GetOrAdd(keyName).push_back(UIGlobal::TryGetSeasonItemNowPrefab(name));
    } else if (keyName == "conversion_levels") {
        for (const int level : ArrayIn(jsonStr).As<std::vector<int>>())
            engine::AddUnique(dotPointLevelList, level);
    } else if (keyName == "pack_minievent") {
        miniPackDefinition = ReadMiniPack(ObjectIn(jsonStr));
    } else if (keyName == "starter_pack") {
        ReadStarterPacks(ObjectIn(jsonStr), inAppMessage_PushUIPackDef);
    } else if (keyName == "battle_pass_offer") {
        battlePassLastPayOfferOfferArray = ReadPassOffers(ObjectIn(jsonStr));
    } else if (keyName == "ad_timespan_secs") {
        ReadAdIntervals(jsonStr);
    } else if (keyName == AdRewardsKey) {
        ReadAdRewards(jsonStr);
    } else if (keyName == "ad_float_garden2") {
        FlyADData_InGarden = ReadFlyAds(ObjectIn(jsonStr));
    } else if (keyName == "ad_float_event") {
        FlyADData_InEvent = ReadFlyAds(ObjectIn(jsonStr));
    } else if (keyName == "ad_float_level") {
        FlyADData_InNormalLevel = ReadFlyAds(ObjectIn(jsonStr));
    } else if (keyName == "ad_bubble_limit") {
        dupeADLimit = ReadDupeLimit(ObjectIn(jsonStr));
    } else if (keyName == "convert_prefabname") {
        ObjectIn(jsonStr).Into(DEBUG_PrefabNames);
    } else if (keyName == "market_show") {
        market_show_elements = ObjectIn(jsonStr).Get<Names>("show");
    } else if (keyName == "market_gems") {
        // Text that is no number becomes 0, which MarketGems reads as unset and answers with 30.
        market_gems = Number(jsonStr);
    } else if (keyName == "market_discount") {
        // The value is a percentage, made a float before the division so that its fraction
        // survives: 25 gives 0.25 and 150 is capped at 1. The lower bound of 0.1 is applied in
        // MarketDiscount.
        market_discount = std::min(static_cast<float>(Number(jsonStr)) / 100, 1.0f);
    } else if (keyName == "days_new_account") {
        // Three days is the floor, so a smaller number or text that is no number also gives 3.
        daysNewAccount = std::max(Number(jsonStr), 3);
    } else if (keyName == "firestore_auto_save") {
        firestoreSaveInterval = Number(jsonStr);
    }
}

void RemoteConfig::ReadAdIntervals(const std::string& jsonStr) {
    const Json intervals = ObjectIn(jsonStr);
    // The pairs hold references to the members, so the assignment in the loop writes straight into
    // this object.
    const std::pair<const char*, int&> places[] = {
        {"ship", ad_boat_secs},
        {"bottle", ad_bottle_secs},
        {"island", ad_island_secs},
        {"main_upper_right", ad_mainupper_right_secs},
        {"phase", ad_phase_secs},
        {"daily", ad_daily_secs},
        {"enter_garden_ad", ad_enter_garden_secs},
    };
    for (const auto& [member, seconds] : places) {
        // An absent place keeps its present interval, such as 600 for "ship"; one whose text is no
        // number becomes 0.
        if (intervals.Has(member))
            seconds = Number(intervals.GetString(member));
    }
}

void RemoteConfig::ReadAdRewards(const std::string& jsonStr) {
    const Json texts = ObjectIn(jsonStr);
    const std::tuple<const char*, Rewards&, const char*> places[] = {
        {"ship", ad_boat_reward, "boat"},
        {"bottle", ad_bottle_reward, "bottle"},
        {"island", ad_island_reward, "island"},
        {"schedule", ad_boat_total_reward, "schedule"},
        {"main_upper_right", ad_mainupper_right_reward, "mur"},
        {"phase", ad_phase_reward, "phase"},
        {"daily", ad_daily_reward, "daily"},
        {"enter_garden_ad", ad_enter_garden_reward, "enter_garden_ad"},
        {"merge_ad", ad_merge_ad_reward, "merge"},
    };
    for (const auto& [member, rewards, source] : places) {
        // GetRewardItemInfo returns at least one reward, so a place that is listed is filled. One
        // that is not listed stays as it was, and an empty list then gets its fallback only in the
        // getters that use AdRewardOr.
        if (texts.Has(member))
            rewards = GetRewardItemInfo(texts.GetString(member), source);
    }
}
