#pragma once

#include "platform/common/singleton.h"

// The gem shop.
class PremiumShopSystem : public SingletonClass<PremiumShopSystem> {
public:
    // `tag` says from where the shop was opened.
    void ShowPanel(const std::string& tag);
    void ForceReloadPermanentCardData();
    void RefreshShowMainPanelTip();

    bool CanCollectPermanentCardTodayInAll() const;
    bool HasPaidPermanentCardInAll() const;
};
