/*
 * Keeps the player's purchases in static containers and moves them to and from save records. The
 * purchase methods change the live state in memory, GetSaveDataObject gathers it into a new
 * record, and InitFromSaveData replaces it from one. Of the purchase methods, only the one for the
 * smart timed shop asks for a save itself; after the others, the change lasts past a restart only
 * if something saves the record later.
 */
#include "economy/shop_bookkeeping.h"

#include "core/globals/globals.h"
#include "core/time/clocks.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "services/save/shop_records.h"

// --- Unlocks and purchases ---

bool ShopSaveManager::DidPlayerActivateUnlock(const std::string& shopItemSaveID) {
    // NewUnlockActivated adds whatever id it is given, so the empty one is turned away here, on
    // reading.
    return !shopItemSaveID.empty() && PlayerActivatedUnlocks.Contains(shopItemSaveID);
}

void ShopSaveManager::NewUnlockActivated(const std::string& shopItemSaveID) {
    PlayerActivatedUnlocks.Add(shopItemSaveID);
}

// Leaves the purchase time alone: PurchaseNow stamps that separately, and neither calls the other.
void ShopSaveManager::HardCoinPurchaseMade(const Pack& def) {
    HardCoinIDsPurchased.Add(def.SaveID);
}

bool ShopSaveManager::HardCoinEverPurchased(const Pack& def) {
    return HardCoinIDsPurchased.Contains(def.SaveID);
}

void ShopSaveManager::PurchaseNow(const Pack& def) {
    // This must stay a reference, because assigning the new record to it is what puts the record
    // in the map.
    Shared<SaveData_ShopBuyInfo>& info = lastBuyDataTimeDict.GetOrAdd(def.SaveID);
    if (!info) {
        info = MakeShared<SaveData_ShopBuyInfo>();
        info->saveID = def.SaveID;
    }
    // Overwrites the earlier time: a pack bought on Monday and again on Wednesday is known only
    // for Wednesday.
    info->lastBuyTime = QzDate::UtcNow();
}

bool ShopSaveManager::IsBuyToday(const Pack& def) {
    const Shared<SaveData_ShopBuyInfo> info = lastBuyDataTimeDict.Get(def.SaveID);
    // The null test comes first, so a pack without a record counts as not bought today.
    return info && Globals::IsToday(info->lastBuyTime);
}

std::int64_t ShopSaveManager::GetBuyTime(const std::string& saveID) {
    const Shared<SaveData_ShopBuyInfo> info = lastBuyDataTimeDict.Get(saveID);
    // Test for 0 before subtracting, as it would otherwise read as a purchase in year 1. A day is
    // 864,000,000,000 ticks.
    return info ? info->lastBuyTime.Ticks() : 0;
}

// --- The smart timed shop ---

void ShopSaveManager::PurchaseSmartTimedShopItem(const TimedShopMenu_ItemDefinition& definition) {
    // Without an entry nothing is counted, yet the save below still takes place. The count goes up
    // first so that the saved record can include it.
    if (const Shared<SaveData_TimedShopEntry> entry = GetSaveDataForTimedShopDefinition(definition))
        ++entry->m_timesPurchased;
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

Shared<SaveData_TimedShopEntry>
ShopSaveManager::GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition& definition) {
    // Null entries are skipped. The result points to the live entry itself, which is how the
    // caller's increment reaches the list.
    for (const Shared<SaveData_TimedShopEntry>& entry : SmartTimedShopEntries) {
        if (entry && entry->m_timedShopId == definition.TimedShopId)
            return entry;
    }
    return nullptr;
}

// --- The record ---

Shared<SaveData_Shop> ShopSaveManager::GetSaveDataObject() {
    auto data = MakeShared<SaveData_Shop>();
    data->UnlocksActivatedByPlayer = PlayerActivatedUnlocks.ToList();
    data->HardCoinIDsPurchased = HardCoinIDsPurchased.ToList();
    data->m_dailyPass = DailyPass::GetSaveDataObject();
    data->DidPurchasePremiumLand = DidPurchasePremiumLand;
    data->DidPurchaseStarterPack = DidPurchaseStarterPack;
    data->EventTimedOffersPurchased = EventTimedOffersPurchased.ToList();
    data->PurchasedTimedBundleChests = PurchasedTimedBundleChests.ToList();
    data->PurchasedProgressionDupes = PurchasedProgressionDupes.ToList();
    // The entries are the same objects in both places: if a count goes from 2 to 3 after this
    // call, the record shows 3 as well.
    data->SmartTimedShopEntries = SmartTimedShopEntries;
    data->DidPurchasePremiumLand2 = DidPurchasePremiumLand2;
    data->DidPurchasePremiumLand3 = DidPurchasePremiumLand3;
    data->DidPurchasePremiumLand4 = DidPurchasePremiumLand4;
    data->DidPurchasePremiumLand5 = DidPurchasePremiumLand5;
    data->ShopLimitedItems = ShopLimitedItems;
    data->lastBuyDataTimeDict = lastBuyDataTimeDict;
    return data;
}

// Mirrors GetSaveDataObject field by field. A new field has to be added to both, or it is lost on
// loading and also outlives Reset, which works through this method.
void ShopSaveManager::InitFromSaveData(const Shared<SaveData_Shop>& data) {
    // Null leaves the live state as it was; it does not clear it.
    if (!data)
        return;
    PlayerActivatedUnlocks = engine::OrderedSet<std::string>(data->UnlocksActivatedByPlayer);
    HardCoinIDsPurchased = engine::OrderedSet<std::string>(data->HardCoinIDsPurchased);
    DidPurchasePremiumLand = data->DidPurchasePremiumLand;
    DidPurchaseStarterPack = data->DidPurchaseStarterPack;
    EventTimedOffersPurchased = engine::OrderedSet<std::string>(data->EventTimedOffersPurchased);
    PurchasedTimedBundleChests = engine::OrderedSet<std::string>(data->PurchasedTimedBundleChests);
    PurchasedProgressionDupes = engine::OrderedSet<std::string>(data->PurchasedProgressionDupes);
    SmartTimedShopEntries = data->SmartTimedShopEntries;
    DidPurchasePremiumLand2 = data->DidPurchasePremiumLand2;
    DidPurchasePremiumLand3 = data->DidPurchasePremiumLand3;
    DidPurchasePremiumLand4 = data->DidPurchasePremiumLand4;
    DidPurchasePremiumLand5 = data->DidPurchasePremiumLand5;
    ShopLimitedItems = data->ShopLimitedItems;
    lastBuyDataTimeDict = data->lastBuyDataTimeDict;
    // A record without a card is a player without one, where a game reloaded on it kept the last player's card, which
    // went on paying its daily gems and took the gems of every purchase.
    DailyPass::InitFromSaveData(data->m_dailyPass);
}

void ShopSaveManager::Reset() {
    // A fresh record is needed here because null would be ignored. The daily pass is reset along
    // with the rest, but PermaCostIncManager and PurchaseHistoryManager are not touched.
    InitFromSaveData(MakeShared<SaveData_Shop>());
}

Shared<SaveData_PermaCostIncs> PermaCostIncManager::GetSaveDataObject() {
    auto data = MakeShared<SaveData_PermaCostIncs>();
    data->PermaIncrements = PermaIncrements;
    return data;
}

void PermaCostIncManager::InitFromSaveData(const Shared<SaveData_PermaCostIncs>& data) {
    // With no record the current increments stay in force.
    if (data)
        PermaIncrements = data->PermaIncrements;
}

std::vector<std::string> PurchaseHistoryManager::GetPurchasedItemsNames() {
    std::vector<std::string> names;
    // Counts are not looked at, so a name held with a count of 0 is listed too.
    for (const auto& [name, count] : PurchaseHistory)
        names.push_back(name);
    return names;
}
