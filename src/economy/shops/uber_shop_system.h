#pragma once

#include "platform/common/singleton.h"

// Opens the shop and keeps its badges current.
class UberShopSystem : public SingletonClass<UberShopSystem> {
public:
    void OpenUberShop();
    void RefreshUberShop();
    bool IsAnyShopShowing() const;
};
