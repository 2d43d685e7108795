#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "engine/values/json.h"
#include "host/storage/key_value_store.h"

namespace host {

class Bridge;
class StoreCard;

// The desktop has no store, so the host keeps a sandbox store of its own: it asks the player to confirm each test
// purchase on a card over the game (no money changes hands), and then reports the paid order, and answers its
// consumption and its prices, as a phone's store does. Its products and prices are its own table.
//
// Like a phone's store it keeps every order, and reports those not yet consumed again at launch and whenever the
// game queries its purchases, so that an order whose delivery a kill cut short is delivered after all. The orders
// share the device's database with the game's save, so that a frame's delivery and its consumption are stored
// together or not at all.
class StoreService : public engine::Tracked {
public:
    StoreService(Bridge& bridge, KeyValueStore::Section& orders);
    ~StoreService() override;

    // Every order so far by purchase token: "payId", "orderId", "payload" and "consumed".
    engine::Json Orders() const;

    // Called by the card.
    void OnConfirmed();
    void OnCancelled();

private:
    struct Order {
        int payId = 0;
        std::string itemId;
        std::string payload;
    };

    void Pay(int payId, const std::string& itemId, const std::string& payload);
    void Consume(const std::string& token);
    // The orders paid and not consumed, as a phone's store tells of them when the game starts and again when it asks:
    // one that the game does not hear at the start, as it does not listen yet, waits in the store's records for the
    // game's question.
    void ReportUnconsumed(bool asked);
    // Null for an order that the store does not know.
    engine::Json OrderOf(const std::string& token) const;
    void Report(const std::string& token, const engine::Json& order, std::string unheard = {});
    // The product's JSON as the store gives it; "{}" for a product it does not sell.
    std::string Product(int payId) const;
    void CloseCard();

    Bridge& m_bridge;
    engine::Json m_products;
    Ref<StoreCard> m_card;
    Order m_order;
    KeyValueStore::Section& m_orders; // purchase token -> the order's JSON
};

// The confirmation: the product, its price, and that this is a test purchase.
class StoreCard : public Component {
public:
    void Describe(Fields& fields) override;

    // A picture that is empty or not found is left out.
    void Begin(StoreService& service, const std::string& title, const std::string& price, const std::string& picture);
    // The card's two buttons.
    void OnBuyTapped();
    void OnCancelTapped();

private:
    // The back key is the card's while it is up, as on a phone: it cancels.
    void OnInput();

    StoreService* m_service = nullptr;
    Ref<engine::Text> title;
    Ref<engine::Text> price;
    Ref<engine::Image> picture;
    std::optional<float> m_besidePicture; // where the layout sets the name and the price beside the picture
};

} // namespace host
