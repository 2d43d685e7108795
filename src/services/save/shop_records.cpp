/*
 * Maps the purchase records to and from the sync tree, and some of them to and from bytes as well.
 * One Describe method serves both directions: the fields object knows whether it is importing or
 * reading and then fills the members, and otherwise it emits them. Tree fields are named by a key,
 * but binary fields have only their position, so the order of the Add calls in the binary methods
 * is the format itself. SaveData_Shop holds the entry records, and the two records of counts by
 * name share AddCounts.
 */
#include "services/save/shop_records.h"

#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

namespace {

using Counts = UberDictionary<std::string, int>;

// Carries a dictionary as a child tree with one entry per name. An import does not clear `counts`
// first, so names that the tree lacks stay as they were.
void AddCounts(TreeFields& fields, const SyncKey& key, Counts& counts) {
    if (fields.IsImporting()) {
        // A missing key yields an empty child, so the loop then adds nothing; a count that does
        // not parse comes out as 0.
        const QzSyncObject& stored = fields.Tree().Child(key);
        for (const std::string& name : stored.GetKeys()) {
            counts.Add(name, stored.GetInt(name));
        }
        return;
    }
    QzSyncObject child;
    for (const auto& [name, count] : counts) {
        child.SetValue(name, count);
    }
    fields.Put(key, std::move(child));
}

} // namespace

// --- Shop entries ---

void SaveData_ShopBuyInfo::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ShopBuyInfo::Keys;
    fields.Add(Key::saveID, saveID);
    fields.Add(Key::lastBuyTime, lastBuyTime);
}

void SaveData_ShopLimitedItem::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ShopLimitedItem::Keys;
    fields.Add(Key::PrefabId, m_prefabId);
    fields.Add(Key::TotalPurchased, m_totalPurchased);
}

void SaveData_ShopLimitedItem::DescribeBinary(BinaryFields& fields) {
    // Version must stay the first operand, because it also moves past the version number. In the
    // stream form the fields follow whatever the version is; in the file form a version 0 record
    // ends right here.
    if (fields.Version(Format) >= 1 || !fields.IsFile()) {
        fields.Add(m_prefabId, m_totalPurchased);
    }
}

void SaveData_TimedShopEntry::DescribeTree(TreeFields& fields) {
    using Key = SyncData_TimedShopEntry::Keys;
    fields.Add(Key::TimedShopId, m_timedShopId);
    fields.Add(Key::PrefabId, m_prefabId);
    fields.Add(Key::SaleLimit, m_saleLimit);
    fields.Add(Key::TimesPurchased, m_timesPurchased);
}

void SaveData_TimedShopEntry::DescribeBinary(BinaryFields& fields) {
    // A version 0 entry holds nothing after its number, so the members keep their values.
    if (fields.Version(Format) >= 1) {
        fields.Add(m_timedShopId, m_prefabId, m_saleLimit, m_timesPurchased);
    }
}

// --- Shop ---

void SaveData_Shop::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Shop::Keys;
    fields.Add(Key::UnlocksActivatedByPlayer, UnlocksActivatedByPlayer);
    fields.Add(Key::HardCoinIDsPurchased, HardCoinIDsPurchased);
    fields.Add(Key::DailyPass, m_dailyPass);
    fields.Add(Key::DidPurchasePremiumLand, DidPurchasePremiumLand);
    fields.Add(Key::DidPurchaseStarterPack, DidPurchaseStarterPack);
    fields.Add(Key::EventTimedOffersPurchased, EventTimedOffersPurchased);
    fields.Add(Key::PurchasedTimedBundleChests, PurchasedTimedBundleChests);
    fields.Add(Key::PurchasedProgressionDupes, PurchasedProgressionDupes);
    // An export leaves the key out when there are no entries. An import has to go in even so,
    // because the list is normally still empty at that point.
    if (fields.IsImporting() || !SmartTimedShopEntries.empty()) {
        fields.AddKeyed(Key::SmartTimedShopEntries, SmartTimedShopEntries, &SaveData_TimedShopEntry::m_timedShopId);
    }
    fields.Add(Key::DidPurchasePremiumLand2, DidPurchasePremiumLand2);
    fields.Add(Key::DidPurchasePremiumLand3, DidPurchasePremiumLand3);
    if (fields.IsImporting() || !ShopLimitedItems.empty()) {
        fields.AddKeyed(Key::ShopLimitedItems, ShopLimitedItems, &SaveData_ShopLimitedItem::m_prefabId);
    }
    DescribeLastPurchases(fields);
    fields.Add(Key::DidPurchasePremiumLand4, DidPurchasePremiumLand4);
    fields.Add(Key::PremiumLand4StartTime, DidPurchasePremiumLand5); // The key was reused.
}

void SaveData_Shop::DescribeLastPurchases(TreeFields& fields) {
    constexpr auto kKey = SyncData_Shop::Keys::lastBuyDataTimeDict;
    // Without the key the map stays untouched, and is not cleared below.
    if (!fields.Carries(kKey)) {
        return;
    }
    // AddKeyed works on a list, so the map's values are copied into one, and after an import the
    // map is rebuilt from each purchase's own saveID.
    auto purchases = lastBuyDataTimeDict.Values();
    fields.AddKeyed(kKey, purchases, &SaveData_ShopBuyInfo::saveID, TreeFields::EmptyChildren::Skip);
    if (fields.IsImporting()) {
        // A pack listed twice keeps its later entry, rather than costing the player's whole record.
        lastBuyDataTimeDict.Clear();
        for (const auto& purchase : purchases) {
            lastBuyDataTimeDict.Set(purchase->saveID, purchase);
        }
    }
}

// The numbers are the versions in which fields came or went, and the calls must keep this order.
// Version 12 data, for example, has both purchase lists and ShopLimitedItems but no premium land
// 4; version 14 has land 4, but neither those two lists nor land 5.
void SaveData_Shop::DescribeStream(BinaryFields& fields) {
    const int version = fields.Version(15);
    fields.AddSince(1, UnlocksActivatedByPlayer);
    // Version 1 data empties this list, whereas AddSince would have left the old contents in
    // place.
    fields.AddOrReset(2, HardCoinIDsPurchased);
    // When writing, the flag says whether there is a pass to store; when reading, the stored flag
    // replaces it, and a false one leaves m_dailyPass alone.
    if (bool hasPass = m_dailyPass != nullptr; version >= 3) {
        fields.AddOptional(hasPass, m_dailyPass);
    }
    fields.AddSince(4, DidPurchasePremiumLand);
    fields.AddSince(5, DidPurchaseStarterPack);
    fields.AddOrReset(6, EventTimedOffersPurchased);
    // Writing uses version 15 and so skips both lists, which then travel only in the tree. Older
    // data still has them here, and they must be read to reach the fields behind them.
    if (version <= 13) {
        fields.Add(PurchasedTimedBundleChests, PurchasedProgressionDupes);
    }
    fields.AddSince(9, SmartTimedShopEntries);
    fields.AddSince(10, DidPurchasePremiumLand2, DidPurchasePremiumLand3);
    fields.AddSince(11, ShopLimitedItems);
    fields.AddSince(13, DidPurchasePremiumLand4);
    fields.AddSince(15, DidPurchasePremiumLand5);
}

// --- Counts by name ---

void SaveData_PermaCostIncs::DescribeTree(TreeFields& fields) {
    AddCounts(fields, SyncData_PermaCostIncs::Keys::PermaIncrements, PermaIncrements);
}

void SaveData_PermaCostIncs::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) < 1) {
        return;
    }
    // A copy of the names, so that the Add calls in the loop cannot shift what `i` refers to.
    const std::vector<std::string> tags = PermaIncrements.Keys();
    int count = engine::CountOf(tags);
    // Reading replaces `count` by the stored one, which need not match the size of `tags`; that is
    // why tags[i] is used only when writing.
    fields.Add(count);
    for (int i = 0; i < count; ++i) {
        std::string tag = fields.IsReading() ? std::string() : tags[i];
        int increment = PermaIncrements[tag];
        fields.Add(tag, increment);
        PermaIncrements.Add(tag, increment);
    }
}

void SaveData_PurchaseHistory::DescribeTree(TreeFields& fields) {
    if (fields.IsImporting() || PurchasedItems.Count() > 0) {
        AddCounts(fields, SyncData_PurchaseHistroy::Keys::PurchasedItems, PurchasedItems);
    }
}

// --- Advert shop ---

void SaveData_ADShopInfo::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ADShopInfo::Keys;
    fields.Add(Key::taskKey, taskKey);
    fields.Add(Key::todayTotalCollectTimes, todayTotalCollectTimes);
    fields.Add(Key::todayTotalWatchADTimes, todayTotalWatchADTimes);
}

void SaveData_ADShop::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ADShop::Keys;
    fields.AddRequired(Key::lastWatchDateTime, lastWatchDateTime);
    fields.AddInOrder(Key::adShopInfoList, adShopInfoList);
}
