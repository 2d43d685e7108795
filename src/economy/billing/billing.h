#pragma once

#include "platform/common/singleton.h"

// Purchases for real money.
class Billing : public SingletonClass<Billing> {
public:
    void InitSystem();
};
