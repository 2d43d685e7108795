/*
 * Turns game happenings into event names with JSON parameters, and hands them to AnalyticsUtils or
 * straight to PlatformSdk. The login and the purchase events pass through Quietly, which logs a
 * std::exception and lets the game go on. The two converters at the end turn economy enums into
 * the texts used as reason codes.
 */
#include "services/analytics/qz_analytics_helper.h"

#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "garden/board/fog_group_id.h"
#include "platform/bridge/analytics_utils.h"
#include "platform/storage/stored_key.h"

using engine::FloatText;
using engine::Json;

namespace {

const StoredFlag kRegistrationLoggedKey{"logged_logCompletedRegistrationEvent"};

// Runs `send` at once, before returning. A throw skips the rest of `send`, and a type not derived
// from std::exception still goes up to the caller.
template <typename Send>
void Quietly(const Send& send) {
    try {
        send();
    } catch (const std::exception& error) {
        Log::Info("An analytics event was not sent: {}", error.what());
    }
}

void Track(std::string_view eventName, const Json& parameters) {
    Quietly([&] { AnalyticsUtils::TrackEventWithTypes(eventName, parameters); });
}

} // namespace

void QzAnalyticsHelper::login_completed() {
    Quietly([] {
        // Read ahead of the early return, so the layer is refreshed at each login and not only at
        // the first.
        user_layer = PlatformSdk::Instance().GetRemoteConfigInt("user_layer");
        if (kRegistrationLoggedKey.Get())
            return;
        PlatformSdk::Instance().LogCompletedRegistrationEvent("firebase");
        // Set only after the report has returned: if that throws, the flag stays unset and the
        // next login tries again.
        kRegistrationLoggedKey.Set(true);
    });
}

void QzAnalyticsHelper::trackMainLine(Text label, int value) {
    if (!label.empty())
        PlatformSdk::Instance().TrackMainLine(label, value);
}

void QzAnalyticsHelper::Unlock_land(FogGroupID fogGroupID, int, int) {
    PlatformSdk::Instance().LogAchievedLevelEvent(EnumName(fogGroupID));
}

void QzAnalyticsHelper::SendZenShowcaseEvent() {
    AnalyticsUtils::TrackEventWithTypes(EVENT_NAME__SHOWCASE, Json::Object({{"showcase_item", "zen_temples"}}));
}

void QzAnalyticsHelper::ExceptionEventTrack(Text eventName, const std::exception& e, Text source) {
    Json parameters;
    // An exception with an empty message is sent without the "exception" field; "source" is set
    // either way.
    if (const std::string message = e.what(); !message.empty())
        parameters.Set("exception", message);
    AnalyticsUtils::TrackEventWithTypes(eventName, parameters.Set("source", source));
}

void QzAnalyticsHelper::GiftPack_Pay(Text packName, Pack premiumDef) {
    Json parameters = Json::Object({{"packName", packName}});
    // Without a definition the event still goes out with the pack's name alone, unlike the two
    // methods below, which then send nothing.
    if (premiumDef) {
        parameters.Set("saveId", premiumDef->SaveID)
            .Set("payId", premiumDef->SorrelID)
            .Set("price", FloatText(premiumDef->Cost));
    }
    Track("giftpack_pay", parameters);
}

void QzAnalyticsHelper::BuyGeneralPack(Pack def) {
    // The pack's SaveID serves as the event name itself, so packs with different ids are counted
    // as different events.
    if (def)
        Track(def->SaveID, Json::Object({{"label", def->SorrelID}, {"value", FloatText(def->Cost)}}));
}

void QzAnalyticsHelper::Track_Event_GoldPass(Text name, Pack definition) {
    if (!definition)
        return;
    Track(name, Json::Object({{"saveId", definition->SaveID},
                              {"payId", definition->SorrelID},
                              {"cost", FloatText(definition->Cost)}}));
}

void QzAnalyticsHelper::SeasonIsland_BuyChest(Text chestID) {
    Track("season_buy_chest", Json::Object({{"label", chestID}}));
}

void QzAnalyticsHelper::spendVirtualCurrency(Text virtualCurrencyName, Text, int, int currentValue) {
    // An empty name becomes "default", so the event does not go out with an empty currency.
    const std::string currency = virtualCurrencyName.empty() ? "default" : virtualCurrencyName;
    PlatformSdk::Instance().LogSpentCreditsEvent(currency, currency, currentValue);
}

std::string QzAnalyticsHelper::ConvertEarnType(EnumEconEarnType type) {
    switch (type) {
        using enum EnumEconEarnType;
    case BUY_STONE: return "stone";
    case CRM_CODE_REDEEM: return "redeemed_code";
    // Depends on the order in which the enum is declared: values up to and including CRM_OFFER are
    // put in lower case, later ones keep the enumerator's spelling. Where a new value is inserted
    // therefore decides its code.
    default: return type <= CRM_OFFER ? engine::ToLower(EnumName(type)) : EnumName(type);
    }
}

std::string QzAnalyticsHelper::ConvertSpendType(EnumEconSpendType type) {
    switch (type) {
        using enum EnumEconSpendType;
    // The cases listed are those whose code is not the lower-case name: EVENT_FINAL_ITEM would
    // otherwise give "event_final_item".
    case EVENT_FINAL_ITEM: return "final_item";
    case PLAY_SCORE_ATTACK: return "score_attack";
    case BOOSTER_PURCHASE: return "booster";
    case SPINNER_STANDARD: return "standard_spinner";
    case SPINNER_PREMIUM: return "premium_spinner";
    default: return engine::ToLower(EnumName(type));
    }
}
