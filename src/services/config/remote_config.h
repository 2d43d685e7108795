#pragma once

#include "economy/ads/fly_ad_data.h"
#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

class PremiumCurrencyPackDefinition;

// How often a merge offers a duplicate for an advert.
struct DupeADLimit {
    int probability = 10; // per cent
    int limit = 1;        // bubbles
};

enum class BattlePassLastPayType { Bill, Gems };

// The battle pass's last-chance offer for one of its two tracks.
struct BattlePassLastPayOffer {
    bool isGoldPass = false;
    BattlePassLastPayType payType = BattlePassLastPayType::Bill;
    int gemsCost = 0;
    std::string payID;
    // Twelve slots, null where there is no reward; none at all for an offer that lists no items.
    std::vector<Shared<RewardItem>> rewardItems;
};

// The merge game's typed view of the remote configuration. A key is taken in when it is first needed and has a value,
// and stays as it was for the rest of the run. A value that cannot be read leaves the default in force.
class RemoteConfig : public SingletonClass<RemoteConfig> {
public:
    using Names = std::vector<std::string>;
    using Rewards = std::vector<Shared<RewardItem>>;
    using Pack = Shared<PremiumCurrencyPackDefinition>;

    static constexpr const char* PermanentCard_Prefix = "lt_card_";
    static constexpr const char* InAppMessage_PushPack_SaveIDPrefix = "IAM_PushUIPack_";

    // Takes a key in; the text asset at `addresspath` stands in for a missing value. False when asking failed.
    bool TryGetRemoteConfig(const std::string& keyName, const std::string& addresspath = {});

    // Null, and the empty text, for a name that is no "group_" with rewards.
    const Names* TryGetGroupRewardList(const std::string& groupName);
    std::string TryGetGroupRewardRandom(const std::string& groupName);

    // The board
    int BubbleNumLimit() const { return Bubble_num_limit; }
    DupeADLimit GetDumpADLimit() { return Taken("ad_bubble_limit", dupeADLimit); }
    bool IsDotCompleteLevel(int levelIndex);
    const engine::OrderedMap<std::string, std::string>& GetConvertPrefabNames() {
        return Taken("convert_prefabname", DEBUG_PrefabNames);
    }
    int FirestoreSaveInterval() { return Taken("firestore_auto_save", firestoreSaveInterval); }

    // Shops and packs
    bool TryGetCloudLevelShopTagDict(const std::string& levelid, Names& tagList);
    bool IsDisplayUserLayerPack() { return Integer("display_userlayer_pack", displayUserLayerPack_Normal, -2) == 1; }
    bool ShowUberTimeShop();
    bool TryGetDisplay_ios_test_store() { return Integer("display_ios_test_store", display_ios_test_store) == 1; }
    int MarketGems() { return Taken("market_gems", market_gems) != 0 ? market_gems : 30; }
    float MarketDiscount() { return std::max(Taken("market_discount", market_discount), 0.1f); }
    const Names& MarketShowElements() { return Taken("market_show", market_show_elements); }
    // The free track's offer and then the gold track's; none when they cannot be read.
    const std::vector<BattlePassLastPayOffer>& TryGetBattlePassLastPayOffer();
    const std::vector<Pack>& TryGetInAppmessagePushUIPack() {
        return Taken("starter_pack", inAppMessage_PushUIPackDef);
    }

    // Adverts. An area without flying adverts gives null.
    Shared<FlyADData> TryGetFlyADReward_InGarden();
    Shared<FlyADData> TryGetFlyADReward_InEvent() { return Taken("ad_float_event", FlyADData_InEvent); }
    Shared<FlyADData> TryGetFlyADReward_InNormalLevel() { return Taken("ad_float_level", FlyADData_InNormalLevel); }
    int TryGet_DisplayADBottle() { return Integer("display_ad_bottle", aDLimit_DisplayADBottle, -1, 10); }
    int TryGet_DisplayADChest() { return Integer("display_ad_chest", aDLimit_DisplayADChest); }
    int TryGet_ADLimit_ChestRoom() { return Integer("ad_chest_room_limit", aDLimit_chest_room); }
    int TryGet_EventFreeCard() { return Integer("ad_event_free_card_limit", aDLimit_EventFreeCard); }

    const Rewards& ADReward_island() { return Taken(AdRewardsKey, ad_island_reward); }
    const Rewards& ADReward_mainUpperRight() { return Taken(AdRewardsKey, ad_mainupper_right_reward); }
    const Rewards& ADReward_daily() { return Taken(AdRewardsKey, ad_daily_reward); }
    const Rewards& ADReward_enterGardenAd() { return Taken(AdRewardsKey, ad_enter_garden_reward); }
    const Rewards& ADReward_bottle() { return AdRewardOr(ad_bottle_reward, "Premium_1_Root", 1, "bottle"); }
    const Rewards& ADReward_phase() { return AdRewardOr(ad_phase_reward, "Magic_Coin_3_Root", 1, "phase"); }
    const Rewards& ADReward_mergeAd() { return AdRewardOr(ad_merge_ad_reward, "Premium_1_Root", 2, "merge"); }
    const Rewards& ADReward_BoatTotalReward() {
        return AdRewardOr(ad_boat_total_reward, "Premium_3_Root", 1, "boat_acc");
    }

    // "name,count;name,count". A text without a single sound piece gives one gem.
    static Rewards GetRewardItemInfo(const std::string& text, const std::string& source);

    // Set once "days_new_account", "pack_minievent", "ad_timespan_reward" and "ad_timespan_secs" are taken in.
    int daysNewAccount = 3;
    Pack miniPackDefinition;
    Rewards ad_boat_reward;
    int ad_boat_secs = 600;
    int ad_bottle_secs = 600;
    int ad_island_secs = 600;
    int ad_mainupper_right_secs = 240;
    int ad_phase_secs = 60;
    int ad_daily_secs = 1800;
    int ad_enter_garden_secs = 300;

private:
    static constexpr const char* AdRewardsKey = "ad_timespan_reward";

    template <typename T>
    T& Taken(const char* key, T& field) {
        TryGetRemoteConfig(key);
        return field;
    }
    // Reads the key into the field while the field holds `unread`, so the host is asked once.
    static int Integer(const char* key, int& field, int unread = -1, int defaultValue = 0);
    const Rewards& AdRewardOr(Rewards& rewards, const char* name, int count, const char* source);

    void OnEnterKey(const std::string& keyName, const std::string& jsonStr);
    void ReadAdIntervals(const std::string& jsonStr);
    void ReadAdRewards(const std::string& jsonStr);

    engine::OrderedMap<std::string, std::string> remoteJsonConfig;

    engine::OrderedMap<std::string, Names> group_rewards;
    bool hasGetRemote_ShopTag = false;
    engine::OrderedMap<std::string, Names> cloudLevelShopTagDict;
    engine::OrderedMap<std::string, std::string> DEBUG_PrefabNames;
    std::vector<int> dotPointLevelList;
    DupeADLimit dupeADLimit;
    int Bubble_num_limit = 300;
    int firestoreSaveInterval = 300;

    int market_gems = 0;
    float market_discount = 0.5f;
    Names market_show_elements;
    int displayUserLayerPack_Normal = -2;
    bool isGetShowUberTimeShopConfig = false;
    int showUberTimeShopConfig = 1;
    int display_ios_test_store = -1;
    std::vector<BattlePassLastPayOffer> battlePassLastPayOfferOfferArray;
    std::vector<Pack> inAppMessage_PushUIPackDef;

    Shared<FlyADData> FlyADData_InGarden;
    Shared<FlyADData> FlyADData_InEvent;
    Shared<FlyADData> FlyADData_InNormalLevel;
    Rewards ad_bottle_reward;
    Rewards ad_island_reward;
    Rewards ad_mainupper_right_reward;
    Rewards ad_phase_reward;
    Rewards ad_daily_reward;
    Rewards ad_enter_garden_reward;
    Rewards ad_merge_ad_reward;
    Rewards ad_boat_total_reward;
    int aDLimit_chest_room = -1;
    int aDLimit_EventFreeCard = -1;
    int aDLimit_DisplayADBottle = -1;
    int aDLimit_DisplayADChest = -1;
};
