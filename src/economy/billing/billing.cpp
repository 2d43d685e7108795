/*
 * Turns packs into a text payload for an order and turns a paid order back into a pack to deliver.
 * GetPayLoadData writes the save id, gems, cost and contents as JSON; ParsePayLoadData reads them
 * back when the payment is reported. Delivery goes through postProcessPurchase, whether the pack
 * came from a payload or was looked up by its billing id. Errors while building or reading a
 * payload are caught here and become an empty text or false.
 */
#include "economy/billing/billing.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "game/game.h"
#include "platform/bridge/analytics_utils.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"

namespace {

using engine::Json;
using Definition = PremiumCurrencyPackDefinition;

// The cast can give null, so callers test the result before using it.
Shared<Definition> AsPack(const Billing::Item& item) {
    return item.As<Definition>();
}

// The keys must match those in ReadBundleItems. Type and target are stored as plain numbers, so
// renumbering either enum would change the meaning of payloads already written.
Json BundleItemsJson(const std::vector<BundleItem>& items) {
    Json array = Json::Array();
    for (const BundleItem& item : items) {
        array.Add(Json::Object({{"BundleItemID", item.BundleItemID},
                                {"Type", static_cast<int>(item.Type)},
                                {"Amount", item.Amount},
                                {"RewardTarget", static_cast<int>(item.RewardTarget)}}));
    }
    return array;
}

Json GiftsJson(const std::vector<GiftReward>& gifts) {
    // ReadGifts depends on these two keys, "name" and "num".
    Json array = Json::Array();
    for (const GiftReward& gift : gifts)
        array.Add(Json::Object({{"name", gift.name}, {"num", gift.num}}));
    return array;
}

std::vector<BundleItem> ReadBundleItems(const Json& array) {
    std::vector<BundleItem> items;
    for (const Json& entry : array.Items()) {
        // A fresh item for each entry, since it is moved into the list at the end of the pass.
        BundleItem item;
        item.BundleItemID = entry["BundleItemID"].AsString();
        item.Type = static_cast<BundleItemType>(entry["Type"].AsInt());
        item.Amount = entry["Amount"].AsInt();
        item.RewardTarget = static_cast<BundleItem::RewardTargetType>(entry["RewardTarget"].AsInt());
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<GiftReward> ReadGifts(const Json& array) {
    std::vector<GiftReward> gifts;
    for (const Json& entry : array.Items())
        gifts.push_back({entry["name"].AsString(), entry["num"].AsInt()});
    return gifts;
}

} // namespace

void Billing::TryMakePurchase(const Pack& premiumPack, FinishCallback finishCB) {
    if (!premiumPack)
        return;
    // The billing layer delivers a general item, and the wrapper casts it to a pack for the
    // caller. The callback may be empty, and the pack it receives may be null.
    MakePurchase(premiumPack, [finishCB](const Item& delivered) {
        if (finishCB)
            finishCB(AsPack(delivered));
    });
    // Only user packs are written to the preferences, and this runs as soon as MakePurchase
    // returns, without waiting for finishCB.
    if (premiumPack->IsUserPack())
        PlayerUtils::SavePremiumCurrencyPackDefinitionPrefs(*premiumPack, true);
}

bool Billing::IsPurchaseSend() {
    return Game::IsLoaded() && Game::IsLevelUp();
}

void Billing::DeliverWaitingOrders() {
    Qelm::PlatformSdkListener::OnHandlePaymentPurchaseData();
}

// --- The payload ---

std::string Billing::GetPayLoadData(const Item& item) {
    try {
        const Shared<Definition> pack = AsPack(item);
        // The save id is what ParsePayLoadData looks the pack up by, so a pack without one gets no
        // payload.
        if (!pack || pack->SaveID.empty())
            return "";
        Json payload = Json::Object({{"id", pack->SaveID}, {"gems", pack->NumberOfGems}, {"cost", pack->Cost}});
        // At most one kind of content is written: bundle items before gifts, gifts before reward
        // packs. A pack with both bundle items and gifts sends only the items.
        if (!pack->BundleItems.empty())
            payload.Set("item", BundleItemsJson(pack->BundleItems));
        else if (pack->HasGifts())
            payload.Set("gift", GiftsJson(*pack->GiftRewards));
        else if (!pack->RewardPackList.empty())
            payload.Set("pack", RewardPackItem::ListToString(pack->RewardPackList));
        payload.Set("double", pack->isDoubleReward);
        return payload.Dump();
    } catch (const std::exception&) {
        return "";
    }
}

// The payload decides what is granted; a catalogue pack of the same save id keeps its price, icon and tags.
bool Billing::ParsePayLoadData(int payID, const std::string& payData, Item& billingData) {
    // Cleared first, so each early return leaves the caller with null and not an old item.
    billingData = nullptr;
    try {
        if (payData.empty())
            return false;
        const std::optional<Json> payload = Json::TryParse(payData);
        if (!payload || !payload->IsObject())
            return false;
        const std::string saveId = (*payload)["id"].AsString();
        // Numbers are read through text, and one that cannot be parsed becomes 0 instead of
        // rejecting the payload.
        const float cost = engine::TryParseFloat((*payload)["cost"].AsString()).value_or(0.0f);
        auto pack = MakeShared<Definition>(saveId, std::to_string(payID), cost);
        pack->SetPayID(payID);
        pack->GiveType = Qelm::Purchase::BillingDataBase::BillingRewardGiveType::NormalGive;
        pack->NumberOfGems = engine::TryParseInt((*payload)["gems"].AsString()).value_or(0);
        // A missing or non-boolean value leaves the new pack's own default in place.
        if (const std::optional<bool> twice = (*payload)["double"].TryBool())
            pack->isDoubleReward = *twice;
        // The first key present decides, in the order used for writing. An "item" key with an
        // empty list still ends the search, so a "gift" beside it is not read.
        if (payload->Has("item")) {
            if (std::vector<BundleItem> items = ReadBundleItems((*payload)["item"]); !items.empty())
                pack->BundleItems = std::move(items);
        } else if (payload->Has("gift")) {
            if (std::vector<GiftReward> gifts = ReadGifts((*payload)["gift"]); !gifts.empty())
                pack->GiftRewards = std::move(gifts);
        } else if (payload->Has("pack")) {
            pack->RewardPackList = RewardPackItem::StringToList((*payload)["pack"].AsString());
        }
        // The listed pack itself is changed and handed out. If it lists 100 gems and the payload
        // says 120, it holds 120 from here on. Contents that the payload lacks are replaced too,
        // by those of the newly built pack.
        if (const Shared<Definition> listed = Definition::Get(saveId)) {
            listed->NumberOfGems = pack->NumberOfGems;
            listed->BundleItems = pack->BundleItems;
            listed->GiftRewards = pack->GiftRewards;
            listed->RewardPackList = pack->RewardPackList;
            listed->isDoubleReward = pack->isDoubleReward;
            billingData = listed;
        } else {
            billingData = pack;
        }
        return true;
    } catch (const std::exception&) {
        // An exception may come after the item was set, so it is cleared again to keep false and
        // null together.
        billingData = nullptr;
        return false;
    }
}

// --- Delivery ---

// The order is recorded and consumed in this same frame, so whatever the delivery granted before its first wait is
// saved now, to be stored with the record; the delivery saves again when it ends.
void Billing::GiveNormalReward(const Item& billingData) {
    const Shared<Definition> pack = AsPack(billingData);
    if (!pack)
        return;
    postProcessPurchase(pack);
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

void Billing::OnPaymentEventSuccess(int billingId) {
    const Shared<Definition> pack = Definition::GetPackByPayID(billingId);
    if (!pack)
        return;
    // A price of 0 or less counts as unknown and leaves the pack's own cost. The change has to
    // precede the delivery, which receives this pack.
    if (const Qelm::Purchase::BillingPriceInfo price = SearchPriceInfo(billingId); price.UsdCost > 0)
        pack->Cost = price.UsdCost;
    postProcessPurchase(pack);
}

void Billing::OnPaymentWithPayloadSuccess(int billingId, const std::string& payLoadData) {
    try {
        Item parsed;
        // The payload is preferred because it describes what was ordered; the lookup by billing id
        // below serves only when it cannot be read.
        if (ParsePayLoadData(billingId, payLoadData, parsed) && AsPack(parsed)) {
            postProcessPurchase(AsPack(parsed));
            return;
        }
        // A pack without a save id is not delivered on this path.
        if (const Shared<Definition> pack = Definition::GetPackByPayID(billingId); pack && !pack->SaveID.empty())
            postProcessPurchase(pack);
    } catch (const std::exception&) {
        // The try covers the delivery as well as the parsing, so an exception from either ends
        // here as a tracked event and does not reach the caller.
        AnalyticsUtils::TrackEventWithTypes("rank_score",
                                            Json::Object({{"payid", std::to_string(billingId)}, {"loc", "OnPayment"}}));
    }
}
