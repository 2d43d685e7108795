/*
 * Asks Billing for the price of a pay ID and passes the reply on to a label and an optional
 * listener.
 */
#include "economy/billing/price_label.h"

#include "economy/billing/billing.h"
#include "ui/hud/hud_parts.h"

void WritePriceWhenKnown(int payID, const Ref<engine::Text>& label, std::function<void(const std::string&)> then) {
    Billing::AddToPriceInfoWaitSearchList(
        payID,
        [label, then = std::move(then)](const Qelm::Purchase::BillingPriceInfo& info) {
            // With the label gone, `then` is not called either.
            if (!label)
                return;
            hud::Write(label, info.Price);
            if (then)
                then(info.Price);
        },
        true);
}
