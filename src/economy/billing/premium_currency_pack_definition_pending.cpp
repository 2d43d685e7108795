/*
 * Both methods call engine::Pending with the billing label, and the string lookup then returns an
 * empty string.
 */
#include "economy/billing/premium_currency_pack_definition.h"

#include "engine/core/pending.h"

void PremiumCurrencyPackDefinition::LoadDefinitions() {
    engine::Pending("economy: billing");
}

std::string PremiumCurrencyPackDefinition::GetFirstNotPurchasedPremiumland() {
    engine::Pending("economy: billing");
    return {};
}
