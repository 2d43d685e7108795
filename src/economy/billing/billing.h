#pragma once

#include "economy/billing/billing_system_base.h"

class PremiumCurrencyPackDefinition;

// The game's purchase system: every shop, pack panel and event buys through TryMakePurchase. It writes the JSON
// payload that travels with a store purchase and comes back with the paid order, and hands every paid pack to the
// delivery, which grants it or tells the feature that sold it.
class Billing : public Qelm::Purchase::BillingSystemBase<Billing> {
public:
    using Pack = Shared<PremiumCurrencyPackDefinition>;
    // Receives the delivered pack.
    using FinishCallback = std::function<void(const Pack&)>;

    // The purchase entry of the whole game. `finishCB` may be empty.
    void TryMakePurchase(const Pack& premiumPack, FinishCallback finishCB = {});

    // Paid orders wait until the player's record is loaded and a level is up to receive them: delivered earlier, they
    // would be granted to an empty wallet and saved over the real one. The game calls this once a level is ready.
    static void DeliverWaitingOrders();

    // Legacy reports, also used to grant a pack again outside the store road.
    void OnPaymentEventSuccess(int billingId) override;
    void OnPaymentWithPayloadSuccess(int billingId, const std::string& payLoadData) override;
    void GiveBilling_Mail(int billingId) { OnPaymentEventSuccess(billingId); }
    void GiveBillingWithPayload_Email(int billingId, const std::string& payLoadData) {
        OnPaymentWithPayloadSuccess(billingId, payLoadData);
    }

    // The delivery of a paid pack, by the kind of its save id. Never throws; a failure is reported and the rest
    // skipped.
    Task<> postProcessPurchase(Pack def);
    // Grants the bundle items or gift rewards that the rewards panel of a gem pack shows.
    Task<> DropBonusItemsFromGemPack(Pack def);
    // Grants an event pack's bundle items where each belongs.
    Task<> DropBounsItemsFromEventPack(Pack def);
    // The delivery of a pack that no other row of the table takes: gems, and the items or gifts that come with them.
    Task<> DeliverGemPack(Pack def);
    // Grants the pack's reward packs, with the rewards panel.
    Task<> GiveRewardPacks(Pack def);

    // The payload: a JSON object of the pack's save id, gems, cost, one of its bundle items, gift rewards or reward
    // packs, and whether it is doubled. Parsing it fills the catalogue's pack of that save id, when there is one.
    std::string GetPayLoadData(const Item& pack) override;
    bool ParsePayLoadData(int payID, const std::string& payData, Item& billingData) override;

protected:
    bool IsPurchaseSend() override;
    void GiveNormalReward(const Item& billingData) override;

private:
    Task<> Deliver(Pack def);
};
