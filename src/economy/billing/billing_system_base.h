#pragma once

#include "economy/billing/billing_data.h"
#include "engine/values/ordered_map.h"
#include "platform/bridge/platform_sdk.h"

#include <functional>
#include <map>
#include <vector>

namespace Qelm::Purchase {

// The store's side of buying: it starts a purchase through the bridge, takes each paid order that the host reports,
// hands it to the game once per purchase token, keeps a record of every order (on the device and in the cloud) and
// asks the store to consume it. The game derives one class from it, which writes the payload and delivers the item.
//
// The road of one order: MakePurchase sends "pay"; the host answers "onPaymentSuccessWithPurchase" with the pay id,
// order id, purchase token and payload; ConsumeOrder delivers, records and sends "consumePurchase"; the host answers
// "onConsumeSuccess" or "onConsumeError".
template <typename T>
class BillingSystemBase : public engine::Tracked {
public:
    using Item = Shared<BillingDataBase>;
    using SuccessCallback = std::function<void(const Item&)>;
    using PriceCallback = std::function<void(const BillingPriceInfo&)>;

    // Key of the order records in the key-value store, and the cloud collection that mirrors them.
    static constexpr const char* CloudCollection = "billings";

    static T& Instance() {
        static T* const instance = new T; // outlives everything that might use it while the program ends
        return *instance;
    }

    virtual ~BillingSystemBase() = default;

    // Loads the order records, then listens to the bridge and handles the reports that waited for it. Once, at start.
    virtual void InitSystem();

    // Starts a store purchase, or hands over an order of the same item that was parked. Does nothing for an invalid
    // item.
    void MakePurchase(const Item& payPack, SuccessCallback successCB);
    // Delivers a parked order of `saveID`; false when there is none.
    bool CheckPurchase(const std::string& saveID, SuccessCallback successCB);

    // Store prices, cached for the life of the process.
    // Gives the price of `payID` now when it is known, else once the store answers. Callers that label many cards
    // pass false and run SearchPriceInfoWaitListAsync once after the last.
    static void AddToPriceInfoWaitSearchList(int payID, PriceCallback callBack, bool searchNow);
    // Asks the store for every price that waits.
    static void SearchPriceInfoWaitListAsync();
    // Asks the store and answers at once; never throws.
    static BillingPriceInfo SearchPriceInfo(int payId);

    // Every order handled, by purchase token.
    static const engine::OrderedMap<std::string, BillingInfo>& ConsumePurchaseOrders() {
        return consumePurchaseOrderDict;
    }
    // Paid orders of items given only to a waiting caller, which arrived while nobody waited.
    static const std::vector<BillingInfo>& ParkedOrders() { return PaySuccessDataRuntimeCacheList; }
    // The records of the orders handled are the device's, read from its store: as on a new device, none is known until
    // they are read again.
    static void ForgetOrders() { consumePurchaseOrderDict.Clear(); }

    virtual void SendCloudConsumePurchaseData(const std::string& json);

protected:
    // Legacy reports: a pay id alone, or with a payload. Only the game's class gives them meaning.
    virtual void OnPaymentEventSuccess(int) {}
    virtual void OnPaymentWithPayloadSuccess(int billingId, const std::string& payload);
    virtual void OnPaymentEventFail(int, const std::string&) {}
    // False while the game cannot take delivery; reports then wait in the listener's queue.
    virtual bool IsPurchaseSend() { return true; }
    virtual void LoadConsumePurchaseData();
    virtual void SaveConsumePurchaseData();
    // Called after every change of a record.
    virtual void OnChangeConsumePurchaseOrder(const std::string&, const BillingInfo&) {}
    virtual void GiveNormalReward(const Item& billingData) = 0;
    // The payload that travels with a purchase and comes back with its order. The framework's form is five fields
    // joined by "&": save id, pay id, cost, give type and the reward-pack text.
    virtual std::string GetPayLoadData(const Item& pack);
    virtual bool ParsePayLoadData(int payID, const std::string& payData, Item& billingData);

    void OnPaymentSuccessWithPurchase(const std::string& data);
    void ConsumeOrder(BillingInfo billingInfo);
    void OnConsumeSuccess(const std::string& purchaseToken);
    void OnConsumeError(const std::string& errorData);

private:
    void AddListener();
    void RegistNewPaymentPurchase();
    // The bridge's handlers, each run 100 ms after its message.
    Task<> HandlePayment(PlatformSdk::PaymentResult result, int billingId);
    Task<> HandlePaymentWithPayload(PlatformSdk::PaymentResult result, int billingId, std::string data);
    Task<> HandlePurchaseReport(std::string text);
    Task<> HandleConsumeSuccess(std::string token);
    Task<> HandleConsumeError(std::string text);
    static void OnPaymentAsynData(const std::string& jsonPayInfo);
    static void AskAgainLater(int payID);
    // A store names its products in the language it is asked in: after a change of language they are asked again.
    static void ForgetPrices() { billingPriceDict = {}; }
    void StoreRecord(const std::string& token, const BillingInfo& record);

    static inline engine::OrderedMap<std::string, SuccessCallback> paySuccessCBDict;
    static inline engine::OrderedMap<std::string, BillingInfo> consumePurchaseOrderDict;
    static inline std::vector<BillingInfo> PaySuccessDataRuntimeCacheList;

    static inline engine::OrderedMap<int, BillingPriceInfo> billingPriceDict;
    static inline engine::OrderedMap<int, std::vector<PriceCallback>> requestPayInfoDict;
    static inline engine::OrderedMap<int, std::vector<PriceCallback>> waitRequestPriceInfoDict;

    bool hasAddListener = false;
    bool isRegistPurchase = false;
};

} // namespace Qelm::Purchase
