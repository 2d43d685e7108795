#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class SaveData_PermaCostIncs;
class SaveData_Shop;

// What the shops remember about the player.
class ShopSaveManager {
public:
    static Shared<SaveData_Shop> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_Shop>& data);
};

// Prices that rise for good with each purchase.
class PermaCostIncManager {
public:
    static Shared<SaveData_PermaCostIncs> GetSaveDataObject();
    static void InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data);
};

// How often each item was bought in the coin shops.
class PurchaseHistoryManager {
public:
    static inline UberDictionary<std::string, int> PurchaseHistory{"PurchaseHistory"};
};
