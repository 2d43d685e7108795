#pragma once

#include "platform/common/singleton.h"

class PremiumCurrencyPackDefinition;

// Purchases for real money.
class Billing : public SingletonClass<Billing> {
public:
    void InitSystem();
    // Grants the pack of that pay id as a completed purchase.
    void OnPaymentEventSuccess(int billingId);

    void TryMakePurchase(const Shared<PremiumCurrencyPackDefinition>& pack,
                         std::function<void(bool)> finishCallback = {});
};
