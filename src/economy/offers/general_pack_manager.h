#pragma once

#include "platform/common/singleton.h"

class PremiumCurrencyPackDefinition;

// The general packs, such as a fog chest's.
class GeneralPackManager : public SingletonClass<GeneralPackManager> {
public:
    // Delivery of a bought general pack.
    Task<> OnPaySuccessAction(Shared<PremiumCurrencyPackDefinition> def);
};
