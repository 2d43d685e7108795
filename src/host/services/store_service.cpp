#include "host/services/store_service.h"

#include "engine/assets/content.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/locale.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/values/format.h"
#include "host/bridge.h"
#include "host/services/back_key.h"
#include "host/services/card_showing.h"

#include <cstdint>
#include <random>

namespace host {

REGISTER_COMPONENT(StoreCard);

namespace {

using engine::Json;

// A purchase token that no order of any run has had, as a store's tokens never repeat: its generator has a seed of
// its own, where the identifiers that follow the run's seed, as a test or a play script sets it, gave the first order
// of every such run one token, and the game, which delivers each token's order once, consumed the next run's first
// purchase unpaid as one that it had delivered already.
std::string NewToken() {
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t high = random(), low = random();
    return fmt::format("sandbox.{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | ((low >> 48) & 0x3fff), low & 0xffffffffffff);
}

// The products that the sandbox store sells, by pay id: "title", "price" (the shown text) and "usd", the "term" of
// the host's texts that gives the title in other languages, and the "picture" that the product's card in the game
// shows, which the confirmation shows too (none where the card shows none of its own).
Json ReadProducts() {
    const std::optional<Json> table = Json::TryParse(engine::content::ReadText("host_store.json").value_or("{}"));
    return table && table->IsObject() ? *table : Json::Object();
}

// A product's name in the player's language, as a phone's store gives it in the phone's.
std::string TitleOf(const Json& product) {
    const std::string term = product.GetString("term");
    return !term.empty() && engine::Locale::HasTerm(term) ? std::string(engine::Locale::Text(term))
                                                          : product.GetString("title");
}

} // namespace

StoreService::StoreService(Bridge& bridge, KeyValueStore::Section& orders)
    : m_bridge(bridge), m_products(ReadProducts()), m_orders(orders) {
    bridge.Define("pay", [this](int payId, const std::string& itemId, const std::string& payload) {
        Pay(payId, itemId, payload);
    });
    bridge.Define("consumePurchase", [this](const std::string& token) { Consume(token); });
    bridge.Define("getPaymentData", [this](int payId) { return Product(payId); });
    bridge.Define("getPaymentDataAsyn",
                  [this](int payId) { m_bridge.Send("onPaymentData", std::to_string(payId) + "|" + Product(payId)); });
    bridge.Define("query", [this](int) { ReportUnconsumed(true); });
    ReportUnconsumed(false);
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
    m_card->Begin(*this, TitleOf(product), product.GetString("price"), product.GetString("picture"));
    ShowOnceRead(card);
}

void StoreService::OnConfirmed() {
    CloseCard();
    const std::string token = NewToken();
    const Json order = Json::Object({{"payId", m_order.payId},
                                     {"orderId", "SANDBOX." + token.substr(8, 8)},
                                     {"payload", m_order.payload},
                                     {"consumed", false}});
    m_orders.Set(token, order.Dump());
    Report(token, order);
}

void StoreService::Report(const std::string& token, const Json& order, std::string unheard) {
    m_bridge.Send("onPaymentSuccessWithPurchase",
                  std::to_string(order["payId"].AsInt()) + "|" + order.GetString("orderId") + "|" + token + "|" +
                      order.GetString("payload"),
                  std::move(unheard));
}

void StoreService::ReportUnconsumed(bool asked) {
    const Json orders = Orders();
    for (const auto& [token, order] : orders.Members()) {
        if (order["consumed"].AsBool())
            continue;
        const std::string orderId = order.GetString("orderId");
        if (!asked) {
            Report(token, order,
                   engine::Format("The order {0}, paid and not consumed, waits in the store's records until the game "
                                  "asks for its orders: the game does not listen yet",
                                  orderId));
            continue;
        }
        engine::Log::Info("[host] The order {}, paid and not consumed, is given to the game from the store's records",
                          orderId);
        Report(token, order);
    }
}

Json StoreService::Orders() const {
    Json all = Json::Object();
    for (const auto& [token, text] : m_orders.Values()) {
        if (const Json order = OrderOf(token); order.IsObject())
            all.Set(token, order);
    }
    return all;
}

Json StoreService::OrderOf(const std::string& token) const {
    const std::optional<Json> order = Json::TryParse(m_orders.Get<std::string>(token));
    return order && order->IsObject() ? *order : Json();
}

void StoreService::OnCancelled() {
    CloseCard();
    m_bridge.Send("onPaymentCanceled", std::to_string(m_order.payId));
}

void StoreService::Consume(const std::string& token) {
    Json order = OrderOf(token);
    if (!order.IsObject() || order["consumed"].AsBool()) {
        m_bridge.Send("onConsumeError", token + "|8|the order is not known or was consumed already");
        return;
    }
    order.Set("consumed", true);
    m_orders.Set(token, order.Dump());
    m_bridge.Send("onConsumeSuccess", token);
}

std::string StoreService::Product(int payId) const {
    const Json product = m_products[std::to_string(payId)];
    if (!product.IsObject())
        return "{}";
    const std::string title = TitleOf(product);
    return Json::Object({{"price", product.GetString("price")},
                         {"usd", product.GetString("usd")},
                         {"title", title},
                         {"descStr", title}})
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
    fields.Add("picture", picture);
    fields.Handler("OnBuyTapped", this, &StoreCard::OnBuyTapped);
    fields.Handler("OnCancelTapped", this, &StoreCard::OnCancelTapped);
}

void StoreCard::Begin(StoreService& service, const std::string& productTitle, const std::string& productPrice,
                      const std::string& productPicture) {
    m_service = &service;
    title->SetText(productTitle);
    price->SetText(productPrice);
    const Shared<engine::Picture> shown = productPicture.empty() ? nullptr : engine::Picture::Find(productPicture);
    if (shown)
        picture->picture = shown;
    picture->Object()->SetActive(shown != nullptr);
    // The name and the price stand beside the picture, or in the middle of the card where there is none.
    for (const Ref<engine::Text>& text : {title, price}) {
        const Ref<engine::RectTransform> rect = engine::RectTransform::Of(text->Object());
        const Vector2 at = rect->AnchoredPosition();
        if (!m_besidePicture)
            m_besidePicture = at.x;
        rect->SetAnchoredPosition(Vector2(shown ? *m_besidePicture : 0, at.y));
    }
    // Heard before the game's updates, so that a back key pressed over the card reaches no panel under it.
    engine::World::On(engine::Phase::Input).Subscribe(this, &StoreCard::OnInput);
}

void StoreCard::OnInput() {
    if (TakeBackKey())
        OnCancelTapped();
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
