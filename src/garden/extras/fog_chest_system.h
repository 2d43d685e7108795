#pragma once

#include "economy/reward_cost_type.h"
#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"
#include "ui/rewards/reward_pack_item.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;
enum class FogGroupID;

// One kind of fog chest.
struct FogChestConfigData {
    // Made on first use.
    Shared<PremiumCurrencyPackDefinition> PayDefinition();

    std::string FogChestID;
    int DurationSec = 0;
    std::string ShowItemText; // the name of its first reward
    int ShowGemsCount = 0;
    std::vector<RewardPackItem> Rewards;
    RewardCostType costType = RewardCostType::None;
    int Cost = 0;
    int PayID = 0;
    std::string Elf;
    int Limit = 0; // purchases for each fog group; 0 is one, uncounted

private:
    Shared<PremiumCurrencyPackDefinition> m_payDefinition;
};

// What an offer needs to know of a chest.
struct FogChestData {
    Shared<FogChestConfigData> ConfigData;
    engine::DateTimeOffset EndDateTimeOffset;
};

// The chests that lifted fog leaves behind, each offering its rewards for a time.
class FogChestSystem : public SingletonClass<FogChestSystem> {
public:
    static const StoredText fogChestLimitDataStr;
    static const StoredText fogChestIDDataStr;

    void InitSystem() { ParseRemoteConfig(); }
    // After a restored save has replaced the store and reloads the game: the chests counted and the groups of the
    // chests on the board are those of the new store, as a start on it reads them, where the earlier player's stayed,
    // to refuse the restored game its chests and to be written into its store.
    void ReadAgain();
    void ParseRemoteConfig();

    void TryGiveFogChest(FogGroupID fogGroupID, Vector2 fogPos);
    // True when a counted chest was paid for and has given its rewards. A store purchase only begins here.
    bool BuyFogChest(const Ref<DrawnObject>& chest);
    // Settles `currentPayDrawnObject`, if it is still there and the pack is its own, and forgets it. The purchase
    // itself gives the rewards.
    void OnPayFogChestRewardSuccess(const Shared<PremiumCurrencyPackDefinition>& pack);
    // Stores the two maps below.
    void SaveLimitData();

    // The chest whose offer was opened last, or whose store purchase is under way: the one that a payment settles.
    static inline Ref<DrawnObject> currentPayDrawnObject;

    bool IsInitConfigSuccess = false;
    engine::OrderedMap<FogGroupID, std::string> fogToChestDict;
    engine::OrderedMap<std::string, Shared<FogChestConfigData>> fogChestConfigDataDict;
    // From a chest's GUID to its group, and from a limit key to the number bought.
    engine::OrderedMap<std::string, std::string> fogChestIDDataDic;
    engine::OrderedMap<std::string, int> fogChestLimitDataDic;

private:
    Task<> GiveFogChest(Shared<FogChestConfigData> kind, std::string group, Vector2 fogPos);
    bool IsBlockedByChestOnBoard(RewardCostType costType) const;
    // Counts a purchase, and then offers the chest afresh or, at its limit, opens it.
    void CountPurchase(const Ref<DrawnObject>& chest, const FogChestConfigData& kind, const std::string& key);
};

// The glints that come and go on a fog chest.
class FogChestParticle : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr float showTime = 3.6f;
    static constexpr float closeTime = 4.6f;

    void OnStarted() override;
    void Update() override;

    Ref<SceneObject> particle;
    Ref<SceneObject> particle2;
    float time = showTime;
};
