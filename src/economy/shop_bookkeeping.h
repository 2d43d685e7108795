#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class SaveData_TimedShopEntry;
class TimedShopMenu_ItemDefinition;

class SaveData_PermaCostIncs;
class SaveData_Shop;

// What the shops remember about the player.
class ShopSaveManager {
public:
    static Shared<SaveData_Shop> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_Shop>& data);

    static bool DidPlayerActivateUnlock(const std::string& saveId);
    static bool DidPurchaseStarterPack();
    static bool HasPurchasedTimedBundleChest(const std::string& id);
    static Shared<SaveData_TimedShopEntry>
    GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition& definition);

    static inline bool DidPurchasePremiumLand = false;
    static inline bool DidPurchasePremiumLand2 = false;
    static inline bool DidPurchasePremiumLand3 = false;
    static inline bool DidPurchasePremiumLand4 = false;
    static inline bool DidPurchasePremiumLand5 = false;

    // The glass cases that were bought.
    static void PurchasedProgressionDupe(const std::string& id) { PurchasedProgressionDupes.Add(id); }
    static bool HasPurchasedProgressionDupe(const std::string& id) { return PurchasedProgressionDupes.Contains(id); }
    static void RemovePurchasedProgressionDupe(const std::string& id) { PurchasedProgressionDupes.Remove(id); }
    static inline engine::OrderedSet<std::string> PurchasedProgressionDupes;
};

// Prices that rise for good with each purchase.
class PermaCostIncManager {
public:
    static Shared<SaveData_PermaCostIncs> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data);

    static int GetIncrementValue(const std::string& tag);
};

// How often each item was bought in the coin shops.
class PurchaseHistoryManager {
public:
    static inline UberDictionary<std::string, int> PurchaseHistory{"PurchaseHistory"};
};
