/*
 * Takes a purchase from the price lookup to the store's confirmation. MakePurchase sends the pack
 * and its payload to the platform, whose reports return through the listener after a short delay
 * and end in ConsumeOrder. That delivers the order, records it by its token and asks the store to
 * consume it; the store's answer updates the record. The token records must be loaded before
 * listening starts, as they are what stops a second delivery. Prices take a separate path, in
 * which callers wait by pay id until the store has answered.
 */
#include "economy/billing/billing_system_base.h"

#include "economy/billing/billing.h"
#include "engine/locale/locale.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "platform/storage/stored_key.h"
#include "services/save/qz_save_load.h"

namespace Qelm::Purchase {
namespace {

using engine::Json;
using Listener = PlatformSdkListener;
using Result = PlatformSdk::PaymentResult;

// How long a bridge event waits before it is handled.
constexpr float k_handleDelaySeconds = 0.1f;

// The orders that were consumed, by their tokens, as a JSON object.
const StoredText kPurchaseTokens{"billings_purchase_token"};

} // namespace

// --- Starting ---

template <typename T>
void BillingSystemBase<T>::InitSystem() {
    // The records come first because AddListener handles queued reports at once. In the other
    // order, an order delivered in an earlier session would be unknown and delivered again.
    LoadConsumePurchaseData();
    AddListener();
}

template <typename T>
void BillingSystemBase<T>::AddListener() {
    // The flag is raised before anything is subscribed, so further calls of InitSystem add no
    // second set of handlers, which would handle each report twice.
    if (std::exchange(hasAddListener, true))
        return;
    Listener::OnPaymentEvent.Subscribe(this, &BillingSystemBase::HandlePayment);
    Listener::OnPaymentWithPayloadEvent.Subscribe(this, [this](Result result, int billingId, const std::string& data) {
        HandlePaymentWithPayload(result, billingId, data);
    });
    // Subscribed before the queue is drained, so the confirmations for the drained orders find
    // their handlers in place.
    RegistNewPaymentPurchase();
    // Reports that came while nobody listened, in the order they came. One that cannot be taken yet goes back to
    // the queue, for the next drain.
    for (const std::string& report : std::exchange(Listener::OnPaymentSuccessWithPurchaseDelayQueue, {}))
        OnPaymentSuccessWithPurchase(report);
    Listener::OnPaymentData.Subscribe(&BillingSystemBase::OnPaymentAsynData);
    engine::Locale::Changed().Subscribe(&BillingSystemBase::ForgetPrices);
}

template <typename T>
void BillingSystemBase<T>::RegistNewPaymentPurchase() {
    // Has a flag of its own, so these three subscriptions stay single whoever calls this first.
    if (std::exchange(isRegistPurchase, true))
        return;
    Listener::OnPaymentSuccessWithPurchase.Subscribe(this,
                                                     [this](const std::string& text) { HandlePurchaseReport(text); });
    Listener::OnConsumeSuccess.Subscribe(this, [this](const std::string& token) { HandleConsumeSuccess(token); });
    Listener::OnConsumeError.Subscribe(this, [this](const std::string& text) { HandleConsumeError(text); });
}

// Each of the bridge handlers below waits the same short time and then calls the plain method that
// does the work. They take their strings by value, because the caller's may be gone once the wait
// is over.
template <typename T>
Task<> BillingSystemBase<T>::HandlePayment(Result result, int billingId) {
    co_await WaitRealSeconds(k_handleDelaySeconds);
    if (result == Result::Success)
        OnPaymentEventSuccess(billingId);
    else
        OnPaymentEventFail(billingId, "");
}

template <typename T>
Task<> BillingSystemBase<T>::HandlePaymentWithPayload(Result result, int billingId, std::string data) {
    co_await WaitRealSeconds(k_handleDelaySeconds);
    // A failure ends here without a call, unlike in HandlePayment, which passes it to
    // OnPaymentEventFail.
    if (result == Result::Success)
        OnPaymentWithPayloadSuccess(billingId, data);
}

template <typename T>
Task<> BillingSystemBase<T>::HandlePurchaseReport(std::string text) {
    co_await WaitRealSeconds(k_handleDelaySeconds);
    OnPaymentSuccessWithPurchase(text);
}

template <typename T>
Task<> BillingSystemBase<T>::HandleConsumeSuccess(std::string token) {
    co_await WaitRealSeconds(k_handleDelaySeconds);
    OnConsumeSuccess(token);
}

template <typename T>
Task<> BillingSystemBase<T>::HandleConsumeError(std::string text) {
    co_await WaitRealSeconds(k_handleDelaySeconds);
    OnConsumeError(text);
}

// --- Buying ---

template <typename T>
void BillingSystemBase<T>::MakePurchase(const Item& payPack, SuccessCallback successCB) {
    // A pack without a save id could not be matched with its callback or its paid order later, so
    // no payment is started.
    if (!payPack || !payPack->IsValid())
        return;
    const BillingPriceInfo* cached = billingPriceDict.Find(payPack->PayID());
    const BillingPriceInfo price = cached ? *cached : SearchPriceInfo(payPack->PayID());
    // Written before the payload is built, so that the order carries the store's dollar price. A
    // price of 0 means that none is known, and the pack's own cost stays.
    if (price.UsdCost > 0)
        payPack->Cost = price.UsdCost;
    // An order for this pack may already be paid and parked. Then it is handed over and the player
    // is not charged again. The callback is passed as a copy, since it is still needed when
    // nothing was parked.
    if (CheckPurchase(payPack->SaveID, successCB))
        return;
    // Stored before the platform is called, so that even an immediate report finds it. It is kept
    // by save id: a second purchase of the same pack replaces the first callback.
    paySuccessCBDict.Set(payPack->SaveID, std::move(successCB));
    const std::string payload = GetPayLoadData(payPack);
    PlatformSdk::Instance().PayWithPayload2(payPack->PayID(), payPack->SaveID, payload);
}

template <typename T>
bool BillingSystemBase<T>::CheckPurchase(const std::string& saveID, SuccessCallback successCB) {
    if (saveID.empty() || PaySuccessDataRuntimeCacheList.empty())
        return false;
    // Runs from the end, so the order parked last is handed over first, and one call hands over
    // one order.
    for (int i = static_cast<int>(PaySuccessDataRuntimeCacheList.size()) - 1; i >= 0; --i) {
        BillingInfo parked = PaySuccessDataRuntimeCacheList[i];
        if (!parked.payPack || parked.payPack->SaveID != saveID)
            continue;
        // A callback that is already waiting for this pack is kept, and the new one is then
        // dropped.
        if (!paySuccessCBDict.Contains(saveID))
            paySuccessCBDict.Set(saveID, std::move(successCB));
        // Taken off the list before it is handled, because ConsumeOrder parks it there again if
        // there is still no callback for a pack that needs one.
        PaySuccessDataRuntimeCacheList.erase(PaySuccessDataRuntimeCacheList.begin() + i);
        ConsumeOrder(std::move(parked));
        return true;
    }
    return false;
}

// --- Paid orders ---

template <typename T>
void BillingSystemBase<T>::OnPaymentSuccessWithPurchase(const std::string& data) {
    if (data.empty() || data == "{}")
        return;
    // Until the game can receive orders, the report is queued unread, and AddListener's loop or
    // another drain brings it back here.
    if (!IsPurchaseSend()) {
        Listener::AddPaymentPurchaseData(data);
        Log::Warning("[OnPaymentSuccessWithPurchase warning]IsPurchaseSend false!");
        return;
    }
    // The report is pay id, order id, purchase token and payload with bars between them, such as
    // "12|A1|T1|" and the payload. Any other number of fields is ignored.
    const std::vector<std::string> fields = engine::Split(data, '|');
    if (fields.size() != 4)
        return;
    const std::optional<int> payID = engine::TryParseInt(fields[0]);
    if (!payID)
        return;
    BillingInfo info;
    info.payID = *payID;
    info.orderID = fields[1];
    info.purchaseToken = fields[2];
    info.payload = fields[3];
    ConsumeOrder(std::move(info));
}

template <typename T>
void BillingSystemBase<T>::OnPaymentWithPayloadSuccess(int billingId, const std::string& payload) {
    // This order has no purchase token. ConsumeOrder therefore cannot recognise a repetition: each
    // call delivers again, and nothing is recorded or consumed.
    BillingInfo info;
    info.payID = billingId;
    info.payload = payload;
    ConsumeOrder(std::move(info));
}

// Delivers an order once per purchase token, records it and asks the store to consume it. An order whose payload
// does not read is left alone, also when it was recorded before: the store reports it again.
template <typename T>
void BillingSystemBase<T>::ConsumeOrder(BillingInfo billingInfo) {
    const std::string token = billingInfo.purchaseToken;
    Item item;
    bool alreadyHandled = false;
    SuccessCallback callback;
    try {
        // The payload decides what was bought, and a failure here leaves the order neither
        // recorded nor consumed.
        if (!ParsePayLoadData(billingInfo.payID, billingInfo.payload, item) || !item)
            return;
        // A token on record means that the goods were handed over before. The delivery is skipped
        // and only the request to consume goes out again, which helps when an earlier request did
        // not get through.
        alreadyHandled = !token.empty() && consumePurchaseOrderDict.Contains(token);
        if (!alreadyHandled)
            callback = paySuccessCBDict.Get(item->SaveID);
    } catch (const std::exception&) {
        return;
    }
    if (!alreadyHandled) {
        // Parked in memory without a record and without being consumed. CheckPurchase picks it up
        // when the same pack is bought again.
        if (!callback && item->GiveType == BillingDataBase::BillingRewardGiveType::CallBackGive) {
            billingInfo.payPack = item;
            PaySuccessDataRuntimeCacheList.push_back(std::move(billingInfo));
            return;
        }
        // The delivery and its record reach the store together, and no sooner: an order is reported again until it
        // is consumed, and one delivered in part would be delivered again.
        const SaveUtils::HeldWrites held;
        // Delivery and callback have a try block each, so a failure in one does not keep the other
        // from running. After either failure the order is still recorded and consumed.
        try {
            GiveNormalReward(item);
        } catch (const std::exception& error) {
            Log::Warning("Delivering {} failed: {}", item->SaveID, error.what());
        }
        try {
            if (callback)
                callback(item);
        } catch (const std::exception& error) {
            Log::Warning("The purchase callback of {} failed: {}", item->SaveID, error.what());
        }
        // A callback serves one order. If it stayed, a later order of the same pack would call it
        // again.
        paySuccessCBDict.Remove(item->SaveID);
        // With the board and the essentials, as a spend and what it buys are: a delivery that writes a record in which
        // counts of the garden's work wait for the next save, such as a goal of shopping or an event's pass, carries
        // them with it, and the board that did the work must reach the store in the same commit.
        QzSaveLoad::SaveAsItStands();
        // Without a token there is nothing to record and nothing the store could consume. Leaving
        // here also ends the hold on the writes.
        if (token.empty())
            return;
        try {
            billingInfo.purchaseDate = engine::DateTimeOffset::UtcNow();
            // Marks the order as delivered but not confirmed; OnConsumeSuccess puts the real date
            // in.
            billingInfo.consumeDate = engine::DateTimeOffset::MinValue();
            billingInfo.payPack = item;
            StoreRecord(token, billingInfo);
        } catch (const std::exception&) {
            // the consume request below still goes out
        }
    }
    // The store forgets the order once it is consumed, so that happens only once what it delivered is in the store.
    SaveUtils::AfterStored([token] {
        try {
            PlatformSdk::Instance().ConsumePurchase(token);
        } catch (const std::exception&) {
        }
    });
}

template <typename T>
void BillingSystemBase<T>::OnConsumeSuccess(const std::string& purchaseToken) {
    // Starts from the record already held, so its pay id, payload and failure count are kept when
    // the date is added.
    BillingInfo record = consumePurchaseOrderDict.Get(purchaseToken);
    record.purchaseToken = purchaseToken;
    record.consumeDate = engine::DateTimeOffset::UtcNow();
    StoreRecord(purchaseToken, record);
}

template <typename T>
void BillingSystemBase<T>::OnConsumeError(const std::string& errorData) {
    // Three fields are expected, and the token in the first is the one that is used.
    const std::vector<std::string> fields = engine::Split(errorData, '|');
    if (fields.size() != 3)
        return;
    const std::string& token = fields[0];
    BillingInfo record;
    if (const BillingInfo* known = consumePurchaseOrderDict.Find(token)) {
        record = *known;
        // An error that arrives after the confirmation does not raise the count of an order that
        // is already consumed.
        if (!record.IsConsumed())
            ++record.consumeFail;
    } else {
        record.purchaseToken = token;
        record.consumeFail = 1;
    }
    StoreRecord(token, record);
}

template <typename T>
void BillingSystemBase<T>::StoreRecord(const std::string& token, const BillingInfo& record) {
    // Memory first, since the save writes the whole dictionary and would otherwise miss this
    // change. The hook comes last and sees the record already stored.
    consumePurchaseOrderDict.Set(token, record);
    SaveConsumePurchaseData();
    OnChangeConsumePurchaseOrder(token, record);
}

// --- Records ---

template <typename T>
void BillingSystemBase<T>::LoadConsumePurchaseData() {
    const std::string text = kPurchaseTokens.Get();
    if (text.empty())
        return;
    // Text that is no JSON object is passed over, and the game starts with the records it has in
    // memory.
    const std::optional<Json> stored = Json::TryParse(text);
    if (!stored || !stored->IsObject())
        return;
    try {
        for (const auto& [token, record] : stored->Members()) {
            // A record already in memory wins over the stored one, as it may be newer.
            if (!consumePurchaseOrderDict.Contains(token))
                consumePurchaseOrderDict.Set(token, BillingInfoJsonConvert::Read(record));
        }
    } catch (const std::exception&) {
        // what was read so far stays
    }
}

template <typename T>
void BillingSystemBase<T>::SaveConsumePurchaseData() {
    // All records are written anew for each change, so the stored text and the cloud copy hold the
    // complete set.
    Json all = Json::Object();
    for (const auto& [token, record] : consumePurchaseOrderDict)
        all.Set(token, BillingInfoJsonConvert::Write(record));
    const std::string json = all.Dump();
    kPurchaseTokens.Set(json);
    SendCloudConsumePurchaseData(json);
}

template <typename T>
void BillingSystemBase<T>::SendCloudConsumePurchaseData(const std::string& json) {
    // The last callback makes the same write once more, without callbacks of its own, so there are
    // two attempts at most. It holds a copy of the text because it runs after this function has
    // returned.
    FirebaseSystem::Instance().SetFirestoreAsync(
        CloudCollection, json, {}, [json] { FirebaseSystem::Instance().SetFirestoreAsync(CloudCollection, json); });
}

// --- The framework's payload ---

template <typename T>
std::string BillingSystemBase<T>::GetPayLoadData(const Item& pack) {
    if (!pack || !pack->IsValid())
        return "";
    const std::string rewards = pack->RewardPackContainer_ ? pack->RewardPackContainer_->ToString() : "";
    // Writes five fields even when there are no rewards, where the last is empty, since
    // ParsePayLoadData insists on five. A pack "a" with pay id 12 that waits for its caller gives
    // "a&12&", the cost, and "&1&" with the rewards after it.
    return engine::Join("&", std::vector<std::string>{pack->SaveID, std::to_string(pack->PayID()),
                                                      engine::FloatText(pack->Cost),
                                                      std::to_string(static_cast<int>(pack->GiveType)), rewards});
}

template <typename T>
bool BillingSystemBase<T>::ParsePayLoadData(int payID, const std::string& payData, Item& billingData) {
    // Cleared first, so that a caller does not keep an old pack when the payload does not read.
    billingData = nullptr;
    try {
        if (payData.empty())
            return false;
        const std::vector<std::string> fields = engine::Split(payData, '&');
        if (fields.size() != 5)
            return false;
        // An unreadable give type counts as 0, which is NormalGive, and an unreadable cost as 0.
        // The pay id in the second field is not used: the one the store reported applies.
        const int giveType = engine::TryParseInt(fields[3]).value_or(0);
        billingData =
            MakeShared<BillingDataBase>(fields[0], payID, engine::TryParseFloat(fields[2]).value_or(0.0f),
                                        static_cast<BillingDataBase::BillingRewardGiveType>(giveType),
                                        MakeShared<RewardPackContainer>(RewardPackContainer::ToContainer(fields[4])));
        return true;
    } catch (const std::exception&) {
        billingData = nullptr;
        return false;
    }
}

// --- Prices ---

namespace {

// Compares whole texts, so "$0" is refused while "$0.99" passes.
bool IsUnusablePrice(const std::string& price) {
    return price == "0" || price == "$0" || price == "???";
}

// The price text, or "US$" and the dollar amount when the store gave only that.
std::string PriceText(const Json& product, float& usd) {
    std::string price = product.Has("price") ? product["price"].AsString() : "???";
    // Left untouched when the store names no dollar amount, so callers have to set it to 0
    // beforehand, as both do.
    if (product.Has("usd"))
        usd = engine::TryParseFloat(product["usd"].AsString()).value_or(0.0f);
    if (price == "???" && product.Has("usd"))
        price = "US$" + engine::FloatText(usd);
    return price;
}

// A title without the bracketed part that a store adds at its end, such as the game's name.
std::string TrimmedTitle(const std::string& title, std::string_view open, std::string_view close) {
    const size_t o = title.rfind(open);
    const size_t c = title.rfind(close);
    // The closing bracket must end the title and something must stand before the opening one.
    // "Gems (Game)" becomes "Gems " with its space, while "Gems (big) pack" and "(Game)" give an
    // empty text, which means no cut.
    if (o == std::string::npos || o < 1 || c == std::string::npos || c + close.size() != title.size())
        return {};
    return title.substr(0, o);
}

std::string ShopTitle(const std::string& title) {
    if (std::string cut = TrimmedTitle(title, "(", ")"); !cut.empty())
        return cut;
    // The same with the full-width brackets of East Asian text. They take several bytes each,
    // which is why the end is reckoned with close.size().
    if (std::string cut = TrimmedTitle(title, "\uFF08", "\uFF09"); !cut.empty())
        return cut;
    return title;
}

template <typename Callback, typename Info>
void CallEach(const std::vector<Callback>& callbacks, const Info& info) {
    // Callers pass a list that is no longer in the dictionaries, so a callback may ask for further
    // prices without changing the list being walked.
    for (const Callback& callback : callbacks) {
        if (!callback)
            continue;
        try {
            callback(info);
        } catch (const std::exception&) {
            // the next one is still called
        }
    }
}

} // namespace

template <typename T>
void BillingSystemBase<T>::AddToPriceInfoWaitSearchList(int payID, PriceCallback callBack, bool searchNow) {
    // A price is known, already asked for, or neither. A known one is answered at once, and a
    // caller for one under way joins it without a second request. The rest wait for the next
    // search.
    if (const BillingPriceInfo* cached = billingPriceDict.Find(payID)) {
        CallEach(std::vector<PriceCallback>{std::move(callBack)}, *cached);
    } else if (std::vector<PriceCallback>* requested = requestPayInfoDict.Find(payID)) {
        requested->push_back(std::move(callBack));
    } else {
        waitRequestPriceInfoDict.GetOrAdd(payID).push_back(std::move(callBack));
    }
    if (searchNow)
        SearchPriceInfoWaitListAsync();
}

template <typename T>
void BillingSystemBase<T>::SearchPriceInfoWaitListAsync() {
    if (waitRequestPriceInfoDict.IsEmpty())
        return;
    // The waiting list is emptied before the platform is called, so callers that arrive during the
    // loop go into a fresh list and do not disturb this one.
    const auto waiting = std::exchange(waitRequestPriceInfoDict, {});
    for (const auto& [payID, callbacks] : waiting) {
        // The callbacks are moved to the requested ones before the question goes out, so that even
        // an immediate answer finds them.
        std::vector<PriceCallback>& requested = requestPayInfoDict.GetOrAdd(payID);
        requested.insert(requested.end(), callbacks.begin(), callbacks.end());
        PlatformSdk::Instance().GetPaymentDataAsyn(payID);
    }
}

template <typename T>
void BillingSystemBase<T>::OnPaymentAsynData(const std::string& jsonPayInfo) {
    BillingPriceInfo info;
    try {
        // The answer is the pay id, a bar and a JSON object. It is split at the first bar, so bars
        // inside a title or description do no harm.
        const size_t bar = jsonPayInfo.find('|');
        if (bar == std::string::npos || bar + 1 >= jsonPayInfo.size())
            return;
        const std::optional<int> payID = engine::TryParseInt(jsonPayInfo.substr(0, bar));
        const std::string body = jsonPayInfo.substr(bar + 1);
        if (!payID || engine::IsBlank(body))
            return;
        const std::optional<Json> product = Json::TryParse(body);
        if (!product || !product->IsObject() || product->Count() == 0)
            return;
        float usd = 0;
        const std::string price = PriceText(*product, usd);
        // An unusable price is not cached, because a cached one would answer later callers and
        // prevent another question.
        if (IsUnusablePrice(price)) {
            AskAgainLater(*payID);
            return;
        }
        const std::string title = product->Has("title") ? ShopTitle((*product)["title"].AsString()) : "???";
        const std::string desc = product->Has("descStr") ? (*product)["descStr"].AsString() : "???";
        info = BillingPriceInfo(*payID, title, desc, price, usd);
        billingPriceDict.Set(*payID, info);
    } catch (const std::exception&) {
        return;
    }
    // Collects the callers of the request and those still waiting, and removes both lists before
    // calling anyone. Each callback then runs once, and one that asks again finds the price
    // cached.
    std::vector<PriceCallback> callbacks = requestPayInfoDict.Get(info.PayId());
    requestPayInfoDict.Remove(info.PayId());
    for (PriceCallback& waiting : waitRequestPriceInfoDict.Get(info.PayId()))
        callbacks.push_back(std::move(waiting));
    waitRequestPriceInfoDict.Remove(info.PayId());
    CallEach(callbacks, info);
}

// A store that could not price a product now may well later: its callers wait again, to be asked for by the next
// search, rather than for an answer that will not come.
template <typename T>
void BillingSystemBase<T>::AskAgainLater(int payID) {
    // The callers join those already waiting for this pay id. Nothing is asked here, so a store
    // without a price does not cause an endless run of requests.
    std::vector<PriceCallback> requested = requestPayInfoDict.Get(payID);
    requestPayInfoDict.Remove(payID);
    std::vector<PriceCallback>& waiting = waitRequestPriceInfoDict.GetOrAdd(payID);
    waiting.insert(waiting.end(), requested.begin(), requested.end());
}

template <typename T>
BillingPriceInfo BillingSystemBase<T>::SearchPriceInfo(int payId) {
    // The direct way, which returns its answer to the caller and leaves the lists of waiting
    // callbacks alone. MakePurchase uses it when no price is cached.
    if (const BillingPriceInfo* cached = billingPriceDict.Find(payId))
        return *cached;
    // Its dollar price of 0 makes MakePurchase keep the pack's own cost.
    const BillingPriceInfo none(payId, "", "", "", 0);
    try {
        const std::optional<Json> product = Json::TryParse(PlatformSdk::Instance().GetPaymentData(payId));
        if (!product || !product->IsObject())
            return none;
        // A price that is present but unusable ends the search here. One that is missing goes on,
        // as PriceText may still make a text from the dollar amount.
        if (product->Has("price") && IsUnusablePrice((*product)["price"].AsString()))
            return none;
        float usd = 0;
        const std::string price = PriceText(*product, usd);
        BillingPriceInfo info(payId, product->Has("title") ? (*product)["title"].AsString() : "???",
                              product->Has("descStr") ? (*product)["descStr"].AsString() : "???", price, usd);
        if (!IsUnusablePrice(price)) // a reply without a price is asked for again by the next caller
            billingPriceDict.Set(payId, info);
        return info;
    } catch (const std::exception&) {
        return none;
    }
}

// The members are defined in this source file and not in the header, so they are compiled for
// Billing by this line. A system built on another type would need a line of its own to link.
template class BillingSystemBase<Billing>;

} // namespace Qelm::Purchase
