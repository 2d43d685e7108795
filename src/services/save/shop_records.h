#pragma once

#include "core/containers/uber_dictionary.h"
#include "services/save/progress_records.h"
#include "services/sync/save_record.h"

// When a pack was last bought.
class SaveData_ShopBuyInfo : public SaveRecord {
public:
    static constexpr int Format = 26;

    std::string saveID;
    engine::DateTime lastBuyTime;

private:
    void DescribeTree(TreeFields& fields) override;
};

// How often an item of limited supply was bought.
class SaveData_ShopLimitedItem : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    std::string m_prefabId;
    int m_totalPurchased = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// One slot of the timed shop.
class SaveData_TimedShopEntry : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    std::string m_timedShopId;
    std::string m_prefabId;
    int m_saleLimit = 0;
    int m_timesPurchased = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// Everything the shops remember about the player.
class SaveData_Shop : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 13;

    std::vector<std::string> UnlocksActivatedByPlayer;
    std::vector<std::string> HardCoinIDsPurchased;
    Shared<SaveData_DailyPass> m_dailyPass;
    bool DidPurchasePremiumLand = false;
    bool DidPurchaseStarterPack = false;
    std::vector<std::string> EventTimedOffersPurchased;
    std::vector<std::string> PurchasedTimedBundleChests;
    std::vector<std::string> PurchasedProgressionDupes;
    std::vector<Shared<SaveData_TimedShopEntry>> SmartTimedShopEntries;
    bool DidPurchasePremiumLand2 = false;
    bool DidPurchasePremiumLand3 = false;
    std::vector<Shared<SaveData_ShopLimitedItem>> ShopLimitedItems;
    engine::OrderedMap<std::string, Shared<SaveData_ShopBuyInfo>> lastBuyDataTimeDict; // By the pack's save id.
    bool DidPurchasePremiumLand4 = false;
    bool DidPurchasePremiumLand5 = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    void DescribeLastPurchases(TreeFields& fields);
};

// By how much prices have risen for good, by increment tag.
class SaveData_PermaCostIncs : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    UberDictionary<std::string, int> PermaIncrements{"PermaIncrements for SaveData"};

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// How often each item was bought in the coin shops.
class SaveData_PurchaseHistory : public SaveRecord {
public:
    static Shared<SaveData_PurchaseHistory> GetSaveDataObject();
    // Replaces the live counts by this record's.
    void InitPurchaseHistoryFromSaveData() const;

    UberDictionary<std::string, int> PurchasedItems{"PurchasedItems for SaveData"};

private:
    void DescribeTree(TreeFields& fields) override;
};

// Today's counts for one offer of the advert shop.
class SaveData_ADShopInfo : public SaveRecord {
public:
    static constexpr int Format = 12;

    std::string taskKey;
    int todayTotalCollectTimes = 0;
    int todayTotalWatchADTimes = 0;

private:
    void DescribeTree(TreeFields& fields) override;
};

// The advert shop.
class SaveData_ADShop : public SaveRecord {
public:
    static constexpr int Format = 12;

    engine::DateTime lastWatchDateTime;
    std::vector<Shared<SaveData_ADShopInfo>> adShopInfoList;

private:
    void DescribeTree(TreeFields& fields) override;
};
