#pragma once

#include "core/globals/bundle_item.h"
#include "core/globals/gift_reward.h"
#include "economy/billing/billing_data.h"
#include "engine/values/ordered_map.h"
#include "platform/common/reward_pack.h"

#include <map>
#include <vector>

#include "ui/rewards/reward_pack_item.h"

class ExcelRow;
class RewardItem;
struct UserLayerPackDefinition;
class UserLayerPackShowData;

// One thing that the player can buy with real money: a gem pack, a pack of items, a pass, a premium land, an event
// offer. Its save id says what kind of pack it is, and so how a paid one is delivered. The class also keeps the
// catalogue: the rows of the table "Catalog_Gems" and every pack that features build on the spot, by save id.
class PremiumCurrencyPackDefinition : public Qelm::Purchase::BillingDataBase {
public:
    using Pointer = engine::Shared<PremiumCurrencyPackDefinition>;

    // Save ids with a meaning of their own.
    static constexpr const char* BattlePassPayMoneyID = "battlepass";
    static constexpr const char* BattlePassPayMoneyID_v2 = "battlepass_2";
    static constexpr const char* BattlePassLastPay_Normal = "battlePassPayOffer_normal";
    static constexpr const char* BattlePassLastPay_Pay = "battlePassPayOffer_pay";
    static constexpr const char* PremiumLand = "premium_land";
    static constexpr const char* PremiumLand2 = "premium_land_2";
    static constexpr const char* PremiumLand3 = "premium_land_3";
    static constexpr const char* PremiumLand4 = "premium_land_4";
    static constexpr const char* PremiumLand5 = "premium_land_5";

    // Construction
    PremiumCurrencyPackDefinition();
    // Not entered in the catalogue.
    PremiumCurrencyPackDefinition(std::string saveID, const std::string& payID, float price);

    // These make a pack and enter it in the catalogue, in place of any with the same save id.
    static Pointer Register(std::string saveID, std::string payID, int gems,
                            const std::vector<engine::Shared<RewardItem>>& items);
    static Pointer Register(std::string saveID, std::string payID, int gems, std::vector<BundleItem> items);
    static Pointer Register(std::string saveID, std::string payID, std::vector<GiftReward> gifts, int gems,
                            float price);
    static Pointer Register(std::string saveID, std::string payID, std::vector<RewardPackItem> packs, int gems,
                            float price);
    static Pointer Register(std::string saveID, std::string payID, const std::vector<RewardPack>& packs, int gems,
                            float price);
    static Pointer Register(std::string saveID, std::string payID, const RewardPackContainer& container, int gems,
                            float price);

    // The catalogue
    // Reads "Catalog_Gems" once, at start; the first row of a save id wins.
    static void LoadDefinitions();
    static Pointer Parse(const ExcelRow& row);
    static const std::vector<Pointer>& Definitions() { return definitions; }
    static const engine::OrderedMap<std::string, Pointer>& DefinitionMap() { return definitionMap; }
    // Each lookup answers null when the pack is missing.
    static Pointer Get(const std::string& saveID) { return definitionMap.Get(saveID); }
    static Pointer GetPremiumLandDefinition() { return Get(PremiumLand); }
    static Pointer GetPremiumLand2Definition() { return Get(PremiumLand2); }
    static Pointer GetPremiumLand3Definition() { return Get(PremiumLand3); }
    static Pointer GetPremiumLand5Definition() { return Get(PremiumLand5); }
    static Pointer GetStarterPackDefinition() { return Get("starter_pack"); }
    static Pointer GetBattlePassDefinition() { return Get(BattlePassPayMoneyID); }
    static Pointer GetBattlePassPremiumDefinition() { return Get(BattlePassPayMoneyID_v2); }
    static Pointer GetMonthlyCardDefinition() { return Get("dailypass1"); }
    static Pointer GetTimedBundleChestDefinition(const std::string& id) { return Get(id); }
    static Pointer GetPackByPayID(int payID);
    // The first premium land not bought yet; empty when all are bought.
    static std::string GetFirstNotPurchasedPremiumland();
    // A user-layer offer, entered in the catalogue under its name: its definition's pay id and price (99.99 when it
    // does not read), and the item strings of the set that `showData` offers, each "name,count" ("gems", a "group_"
    // reward group or a board object). Null when that set is not in the definition.
    static Pointer CreateUserPack(const std::string& userPackName, const UserLayerPackDefinition& userDefinition,
                                  const UserLayerPackShowData& showData);

    // Display
    // "???" for an empty cost.
    void SetLocalizedNameAndCost(const std::string& cost, const std::string& productName);
    // Chooses an icon by the number of gems when the pack has none.
    void UpdateUserPackIconPrefab();
    // The icon's board object; empty for none.
    const std::string& IconPrefab() const { return _iconPrefabRef; }
    void SetIconPrefab(std::string name) { _iconPrefabRef = std::move(name); }
    // The first tag, which places the pack in the gem shop; empty without tags.
    std::string FirstTag() const { return Tags.empty() ? std::string() : Tags.front(); }

    // Kinds, by save id
    bool IsPremiumLand() const { return SaveID == PremiumLand; }
    bool IsPremiumLand2() const { return SaveID == PremiumLand2; }
    bool IsPremiumLand3() const { return SaveID == PremiumLand3; }
    bool IsPremiumLand4() const { return SaveID == PremiumLand4; }
    bool IsPremiumLand5() const { return SaveID == PremiumLand5; }
    bool IsStarterPack() const { return SaveID == "starter_pack"; }
    bool IsBabyDragonPack() const { return SaveID == "baby_dragons_1"; }
    bool IsBabyDragonPack2() const { return SaveID == "baby_dragons_2"; }
    bool IsLevelPass() const { return SaveID == "level_pass"; }
    bool IsTimedBundle() const { return StartsWith("timedbundlechest_"); }
    bool IsBattlePassPayID() const { return SaveID == BattlePassPayMoneyID || SaveID == BattlePassPayMoneyID_v2; }
    bool IsPremiumBattlePassPayID() const { return SaveID == BattlePassPayMoneyID_v2; }
    bool IsVuziBattlePassPremiumPass() const { return StartsWith("dailytradepass"); }
    bool IsGeneralPack() const { return StartsWith("GeneralPack"); }
    bool IsBattlePassLastPayOffer_Normal() const { return SaveID == BattlePassLastPay_Normal; }
    bool IsBattlePassLastPayOffer_Pay() const { return SaveID == BattlePassLastPay_Pay; }
    bool IsElvesBookNewBookPack() const { return SaveID == "ElvesBookPack"; }
    bool IsUserPack() const;
    bool IsHomePack() const { return StartsWith("homepack_"); }
    bool IsInEventPack() const { return StartsWith("event_pack"); }
    bool IsInElvesTowerPack() const { return StartsWith("towerpack_"); }
    bool IsInLeagueEventPack() const { return StartsWith("league_event_"); }
    bool IsFindTreasure() const { return SaveID == "pack_minievent"; }
    bool IsJigsawCyclePack() const { return StartsWith("jigsaw_cycle_pack"); }
    bool IsInAppMessagePack() const { return StartsWith("iam_"); }
    bool IsPernamentPack() const { return StartsWith("lt_card_"); }
    bool IsInAppMessage_PushUIPack() const { return StartsWith("IAM_PushUIPack_"); }
    bool IsFogChest() const { return StartsWith("fogchest_"); }
    bool IsMergeRush() const { return SaveID == "mergerush"; }
    bool IsGrapeHarvest() const { return SaveID == "grapeharvest"; }
    bool IsMushroom() const { return SaveID == "mushroom"; }
    bool IsEventShopProgressPass() const { return SaveID == "EventShopProgress"; }
    bool IsEventShopCyclePack() const { return StartsWith("eventshop_cycle_pack"); }
    bool IsWeekendPremiumLand() const { return StartsWith("EventLand_"); }
    bool IsWeekendPass() const { return SaveID == "EventPass"; }
    bool IsWeekendMergePack() const { return SaveID == "weekend_merge"; }
    bool IsWeekendSpecialPack() const { return SaveID == "weekend_special"; }
    bool IsSubscription() const { return SubscriptionDays > 0; }

    int SubscriptionDays = 0;
    std::string SorrelID; // the store's pay id as text
    int NumberOfGems = 0;
    std::string drawnObjectPrefab; // the board object on its button; empty for none
    std::string DebugAnalyticsStoreItemName;
    bool LimitToOne = false;
    bool LimitToOneTimeOneDay = false; // sold out for the rest of the day once bought
    std::string SizzleTextLocKey;      // the term of the card's highlight
    std::string ValueStampText;
    bool updatedWithRemote = false;
    std::vector<BundleItem> BundleItems;
    std::vector<std::string> Tags; // where the gem shop places it
    std::string LocalizedCost;
    std::string LocalizedProductName;
    bool IsCurrencyPack = false;
    bool isDoubleReward = false; // the delivery doubles gems and items
    std::optional<std::vector<GiftReward>> GiftRewards;
    std::vector<RewardPackItem> RewardPackList;

    // The gift rewards, or none.
    const std::vector<GiftReward>& Gifts() const;
    bool HasGifts() const { return GiftRewards && !GiftRewards->empty(); }

private:
    bool StartsWith(std::string_view prefix) const { return SaveID.starts_with(prefix); }
    static Pointer Enter(Pointer pack);

    std::string _iconPrefabRef;

    static inline std::vector<Pointer> definitions;
    static inline engine::OrderedMap<std::string, Pointer> definitionMap;
};

// The copy of user-layer offers in the engine's preferences.
class PlayerUtils {
public:
    // Only for a user-layer pack; keeps an existing copy unless `cover`.
    static void SavePremiumCurrencyPackDefinitionPrefs(const PremiumCurrencyPackDefinition& definition, bool cover);
    static std::string ToJsonPrefs(const PremiumCurrencyPackDefinition& definition);
};
