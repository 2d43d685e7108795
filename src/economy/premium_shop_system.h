#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

#include <functional>
#include <map>

class PremiumCurrencyPackDefinition;
namespace engine {
class Json;
}

// The gem shop's system is declared beside the wallet, since the HUD, the map and the reload ask for the lifetime cards
// and open the shop; its body lives with the shop's panels in economy/shops/.

// A lifetime card: bought once, it pays a fixed number of gems on every day on which the player collects them.
struct PermanentCardData {
    std::string saveID; // "lt_card_" and the card's number
    int gemsPerDay = 0;
    bool isBuyPermanentCard = false;
    engine::DateTime lastCollectedDateTime; // server UTC time; the minimum when never collected
    int totalCollectedDays = 0;
};

// The logic behind the gem shop: it opens the shop, sorts the gem catalogue into the shop's four areas, counts the
// purchases delivered while the shop is open, and keeps the lifetime cards, whose state lives in the key-value store
// and is mirrored to the cloud document "monthly_card".
class PremiumShopSystem : public SingletonClass<PremiumShopSystem> {
public:
    using Pack = Shared<PremiumCurrencyPackDefinition>;
    using Packs = std::vector<Pack>;

    // How many lifetime cards the game sells. With none, every lifetime-card query answers false.
    static inline int PermanentCardCount = 0;

    // Keys of a card's state, each followed by the card's id.
    // A permanent card's state, by its save id.
    static const StoredFamily<bool> Save_PermanentCard_IsBuy_Prefix;
    static const StoredFamily<int> Save_PermanentCard_GemsPerDay_Prefix;
    static const StoredFamily<std::int64_t> Save_PermanentCard_LastCollectedDate_Prefix; // ticks
    static const StoredFamily<int> Save_PermanentCard_TotalCollectedDays_Prefix;
    static constexpr const char* CardIdPrefix = "lt_card_";

    // The shop
    // `source` says from where it was opened: "default" or "Currencies".
    void ShowPanel(const std::string& source);
    // Counts a purchase delivered while the shop is open.
    void OnPaySuccessBilling(const std::string& billingId);
    void RemovePremiumShopPanel();
    const std::string& CurrentOpenSource() const { return currentOpenSourceLinker; }
    int OpenShopPayTimes() const { return openShopPayTimes; }

    // The four areas, rebuilt from the catalogue and sorted: subscriptions first, then by price.
    void RefreshPremiumCurrencyPack();
    static int Comparer_SortLowToHigh(const Pack& pack1, const Pack& pack2);
    const Packs& DailyCardDefList() const { return dailyCardDefList; }
    const Packs& MonthlyCardDefList() const { return monthlyCardDefList; }
    const Packs& PackCardDefList() const { return packCardDefList; }
    const Packs& DiamondCardDefList() const { return diamondCardDefList; }

    // Lifetime cards. Each query answers false while the cards are not loaded.
    bool HasPaidPermanentCard(const std::string& saveID) const;
    bool HasPaidPermanentCardInAll() const;
    bool HasCollectedPermanentCardToday(const std::string& saveID) const;
    bool CanCollectPermanentCardTodayInAll() const;
    // Pays today's gems of one card; whether it is bought and not yet collected today is the caller's to check.
    bool TryGiveTodayGemsReward(const std::string& saveID);
    // Delivery of a bought lifetime card.
    void GivePayPermanentCardReward(const PremiumCurrencyPackDefinition& def);
    // Asks to confirm buying a lifetime card, then buys it; `successCB` runs once it is delivered.
    void ShowPermanentConfirm(const Pack& currentDef, std::function<void()> successCB);

    // Loading and storing lifetime cards
    void LoadPermanentCardData(std::function<void()> loadSuccessCB);
    void ForceReloadPermanentCardData();
    // Reads every card's local keys into `cardDataList`; with `toJson`, also gives them as one JSON object.
    std::string GetLocalPremanentData(bool toJson, std::vector<PermanentCardData>& cardDataList) const;
    // Builds the card list from a dictionary of keys, local or the cloud's; a copy that knows of more purchases
    // replaces the local state.
    void ParseFirestoreData_PermanentCard(const std::map<std::string, std::string>* jsonDict);
    void SavePermanentCardData_BuyInfo(const std::string& saveID, bool isBuy, int gems, bool onlyLocal);
    void SavePermanentCardData_Collect(const std::string& saveID, engine::DateTime collectedDateTime,
                                       int totalCollectedDays, bool onlyLocal);
    void SavePermanentCardDataToLocal(const PermanentCardData& item);
    void SaveAllPermanentCardData(const std::vector<PermanentCardData>* cardDataList);
    bool IsInLoading_PermanentCardData() const { return isInLoading; }
    bool HasLoaded_PermanentCardData() const { return hasLoaded; }
    const std::vector<PermanentCardData>& PermanentCardDataList() const { return permanentCardDataList; }

    // Tells the HUD whether daily gems are owned and waiting.
    void RefreshShowMainPanelTip();

private:
    bool IsReady() const { return hasLoaded && !isInLoading; }
    PermanentCardData* FindCard(const std::string& saveID);
    const PermanentCardData* FindCard(const std::string& saveID) const;
    void MergeIntoCloud(const engine::Json& values) const;

    Packs dailyCardDefList;
    Packs monthlyCardDefList;
    Packs packCardDefList;
    Packs diamondCardDefList;
    bool isInLoading = true;
    bool hasLoaded = false;
    std::vector<PermanentCardData> permanentCardDataList;
    std::string currentOpenSourceLinker;
    int openShopPayTimes = 0;
};
