/*
 * Each of these bodies does nothing but report itself through engine::Pending, under one shared
 * tag for billing.
 */
#include "economy/billing/billing.h"

#include "engine/core/pending.h"

void Billing::InitSystem() {
    engine::Pending("economy: billing");
}

void Billing::OnPaymentEventSuccess(int) {
    engine::Pending("economy: billing");
}

void Billing::TryMakePurchase(const Shared<PremiumCurrencyPackDefinition>&, std::function<void(bool)>) {
    engine::Pending("economy: billing");
}
