#pragma once

#include "platform/common/singleton.h"

// Purchases for real money.
class Billing : public SingletonClass<Billing> {
public:
    void InitSystem();
    // Grants the pack of that pay id as a completed purchase.
    void OnPaymentEventSuccess(int billingId);
};
