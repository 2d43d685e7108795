/*
 * Turns the record of a paid order into JSON and back, so that orders survive a restart. Keys that
 * hold nothing yet are left out on writing, and reading puts the default value in their place.
 */
#include "economy/billing/billing_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"

namespace Qelm::Purchase {
namespace {

using engine::DateTimeOffset;
using engine::Json;

// A missing or unreadable date becomes the minimum, the value that IsConsumed takes as not
// consumed.
DateTimeOffset DateIn(const Json& json, std::string_view key) {
    if (!json.Has(key))
        return DateTimeOffset::MinValue();
    return DateTimeOffset::TryParse(json[key].AsString()).value_or(DateTimeOffset::MinValue());
}

} // namespace

bool BillingDataBase::IsValid() const {
    return !engine::IsBlank(SaveID);
}

Json BillingInfoJsonConvert::Write(const BillingInfo& info) {
    Json json = Json::Object({{"payID", info.payID},
                              {"orderID", info.orderID},
                              {"purchaseToken", info.purchaseToken},
                              {"payload", info.payload},
                              {"purchaseDate", info.purchaseDate.ToString()}});
    // An open order gets no consumeDate key, and DateIn gives it the minimum again on reading.
    if (info.IsConsumed())
        json.Set("consumeDate", info.consumeDate.ToString());
    if (info.consumeFail > 0)
        json.Set("consumeFail", info.consumeFail);
    return json;
}

BillingInfo BillingInfoJsonConvert::Read(const Json& json) {
    BillingInfo info;
    // Numbers are read through their text, and one that does not parse counts as 0.
    info.payID = engine::TryParseInt(json["payID"].AsString()).value_or(0);
    info.orderID = json["orderID"].AsString();
    info.purchaseToken = json["purchaseToken"].AsString();
    info.payload = json["payload"].AsString();
    info.purchaseDate = DateIn(json, "purchaseDate");
    info.consumeDate = DateIn(json, "consumeDate");
    info.consumeFail = engine::TryParseInt(json["consumeFail"].AsString()).value_or(0);
    return info;
}

} // namespace Qelm::Purchase
