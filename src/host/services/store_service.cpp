#include "host/services/store_service.h"

#include "engine/assets/content.h"
#include "engine/values/guid.h"
#include "host/bridge.h"

namespace host {

REGISTER_COMPONENT(StoreCard);

namespace {

using engine::Json;

// The products that the sandbox store sells, by pay id: "title", "price" (the shown text) and "usd".
Json ReadProducts() {
    const std::optional<Json> table = Json::TryParse(engine::content::ReadText("host_store.json").value_or("{}"));
    return table && table->IsObject() ? *table : Json::Object();
}

} // namespace

StoreService::StoreService(Bridge& bridge) : m_bridge(bridge), m_products(ReadProducts()) {
    bridge.Define("pay", [this](int payId, const std::string& itemId, const std::string& payload) {
        Pay(payId, itemId, payload);
    });
    bridge.Define("consumePurchase", [this](const std::string& token) { Consume(token); });
    bridge.Define("getPaymentData", [this](int payId) { return Product(payId); });
    bridge.Define("getPaymentDataAsyn",
                  [this](int payId) { m_bridge.Send("onPaymentData", std::to_string(payId) + "|" + Product(payId)); });
    bridge.Define("query", [](int) {}); // every paid order is reported at once
}

StoreService::~StoreService() {
    CloseCard();
}

// One purchase at a time, and only of a product that the store sells.
void StoreService::Pay(int payId, const std::string& itemId, const std::string& payload) {
    const Json product = m_products[std::to_string(payId)];
    if (m_card || !product.IsObject()) {
        m_bridge.Send("onPaymentFail", std::to_string(payId));
        return;
    }
    m_order = {payId, itemId, payload};
    const Ref<SceneObject> card = Instantiate("host/store");
    card->KeepAcrossScenes();
    m_card = card->GetComponent<StoreCard>();
    m_card->Begin(*this, product.GetString("title"), product.GetString("price"));
}

void StoreService::OnConfirmed() {
    CloseCard();
    const std::string token = "sandbox." + engine::Guid::NewGuid().ToString();
    const std::string orderId = "SANDBOX." + token.substr(8, 8);
    m_unconsumed.insert(token);
    m_bridge.Send("onPaymentSuccessWithPurchase",
                  std::to_string(m_order.payId) + "|" + orderId + "|" + token + "|" + m_order.payload);
}

void StoreService::OnCancelled() {
    CloseCard();
    m_bridge.Send("onPaymentCanceled", std::to_string(m_order.payId));
}

void StoreService::Consume(const std::string& token) {
    if (m_unconsumed.erase(token) == 0) {
        m_bridge.Send("onConsumeError", token + "|8|the order is not known or was consumed already");
        return;
    }
    m_bridge.Send("onConsumeSuccess", token);
}

std::string StoreService::Product(int payId) const {
    const Json product = m_products[std::to_string(payId)];
    if (!product.IsObject())
        return "{}";
    return Json::Object({{"price", product.GetString("price")},
                         {"usd", product.GetString("usd")},
                         {"title", product.GetString("title")},
                         {"descStr", product.GetString("title")}})
        .Dump();
}

void StoreService::CloseCard() {
    if (m_card)
        Destroy(m_card->Object());
    m_card = nullptr;
}

void StoreCard::Describe(Fields& fields) {
    fields.Add("title", title);
    fields.Add("price", price);
    fields.Handler("OnBuyTapped", this, &StoreCard::OnBuyTapped);
    fields.Handler("OnCancelTapped", this, &StoreCard::OnCancelTapped);
}

void StoreCard::Begin(StoreService& service, const std::string& productTitle, const std::string& productPrice) {
    m_service = &service;
    title->SetText(productTitle);
    price->SetText(productPrice);
}

void StoreCard::OnBuyTapped() {
    if (StoreService* service = std::exchange(m_service, nullptr))
        service->OnConfirmed();
}

void StoreCard::OnCancelTapped() {
    if (StoreService* service = std::exchange(m_service, nullptr))
        service->OnCancelled();
}

} // namespace host
