#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"

class PremiumCurrencyPackDefinition;
class SaveData_PermaCostIncs;
class SaveData_Shop;
class SaveData_ShopBuyInfo;
class SaveData_ShopLimitedItem;
class SaveData_TimedShopEntry;
class TimedShopMenu_ItemDefinition;

// What the shops remember about the player, so that prices, sold-out states, one-time offers and unlocks survive
// restarts. It holds data only: the shops and the delivery of paid packs decide when to write, and the player
// record carries it.
class ShopSaveManager {
public:
    using Pack = PremiumCurrencyPackDefinition;

    // Unlocks that the player activated by pressing a card. Never for an empty id.
    static bool DidPlayerActivateUnlock(const std::string& shopItemSaveID);
    static void NewUnlockActivated(const std::string& shopItemSaveID);

    // Packs bought for real money
    static void HardCoinPurchaseMade(const Pack& def);
    static bool HardCoinEverPurchased(const Pack& def);
    // Stamps the pack's last purchase with the server's time now.
    static void PurchaseNow(const Pack& def);
    // Whether the pack was last bought on the server's current UTC day.
    static bool IsBuyToday(const Pack& def);
    // The last purchase in 100 ns ticks from year 1; 0 when never bought.
    static std::int64_t GetBuyTime(const std::string& saveID);

    // Event timed offers, timed bundle chests and glass cases
    static void EventTimedOfferPurchased(const std::string& id) { EventTimedOffersPurchased.Add(id); }
    static bool DidPurchaseEventTimedOffer(const std::string& id) { return EventTimedOffersPurchased.Contains(id); }
    static void PurchasedTimedBundleChest(const std::string& id) { PurchasedTimedBundleChests.Add(id); }
    static bool HasPurchasedTimedBundleChest(const std::string& id) { return PurchasedTimedBundleChests.Contains(id); }
    static void PurchasedProgressionDupe(const std::string& id) { PurchasedProgressionDupes.Add(id); }
    static bool HasPurchasedProgressionDupe(const std::string& id) { return PurchasedProgressionDupes.Contains(id); }
    static void RemovePurchasedProgressionDupe(const std::string& id) { PurchasedProgressionDupes.Remove(id); }

    // The smart timed shop: counts a purchase of the definition's entry, then saves the player record at once.
    static void PurchaseSmartTimedShopItem(const TimedShopMenu_ItemDefinition& definition);
    // The first entry of the definition's timed shop id; null when there is none.
    static Shared<SaveData_TimedShopEntry>
    GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition& definition);

    // Tools for testers
    static void Debug_ResetOneTimePurchases() { HardCoinIDsPurchased.Clear(); }
    static void Debug_ResetShopUnlocks() { PlayerActivatedUnlocks.Clear(); }
    static void Debug_ResetTimedShopEntries() { SmartTimedShopEntries.clear(); }

    // The record. Its lists are shared with the live state, not copied.
    static Shared<SaveData_Shop> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_Shop>& data);
    // Forgets everything, as for a new game.
    static void Reset();

    static inline engine::OrderedSet<std::string> PlayerActivatedUnlocks;
    static inline engine::OrderedSet<std::string> HardCoinIDsPurchased;
    static inline engine::OrderedSet<std::string> EventTimedOffersPurchased;
    static inline bool DidPurchasePremiumLand = false;
    static inline bool DidPurchasePremiumLand2 = false;
    static inline bool DidPurchasePremiumLand3 = false;
    static inline bool DidPurchasePremiumLand4 = false;
    static inline bool DidPurchasePremiumLand5 = false;
    static inline bool DidPurchaseStarterPack = false;
    static inline engine::OrderedSet<std::string> PurchasedTimedBundleChests;
    static inline engine::OrderedSet<std::string> PurchasedProgressionDupes;
    static inline std::vector<Shared<SaveData_TimedShopEntry>> SmartTimedShopEntries;
    static inline std::vector<Shared<SaveData_ShopLimitedItem>> ShopLimitedItems;
    static inline engine::OrderedMap<std::string, Shared<SaveData_ShopBuyInfo>> lastBuyDataTimeDict;
};

// Prices that rise for good with each purchase, by increment tag.
class PermaCostIncManager {
public:
    // 0 for a tag never incremented.
    static int GetIncrementValue(const std::string& tag) { return PermaIncrements[tag]; }
    static void ItemPurchasedWithIncrementTag(const std::string& tag, int incrementAmount) {
        PermaIncrements.Set(tag, PermaIncrements[tag] + incrementAmount);
    }

    static Shared<SaveData_PermaCostIncs> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data);

    static inline UberDictionary<std::string, int> PermaIncrements{"PermaIncrements"};
};

// How often each item, by display name, was bought in the coin shops. Saved as the record "PurchaseHistory".
class PurchaseHistoryManager {
public:
    static int Count() { return PurchaseHistory.Count(); }
    static std::vector<std::string> GetPurchasedItemsNames();
    // 0 when never bought.
    static int GetPurchaseCount(const std::string& name) { return PurchaseHistory[name]; }
    static void SetPurchaseCount(const std::string& name, int count) { PurchaseHistory.Set(name, count); }
    static void IncPurchaseCount(const std::string& name) { PurchaseHistory.Set(name, PurchaseHistory[name] + 1); }

    static inline UberDictionary<std::string, int> PurchaseHistory{"PurchaseHistory"};
};
