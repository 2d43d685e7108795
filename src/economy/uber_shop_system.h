#pragma once

#include "platform/common/singleton.h"

// Declared beside the wallet for the HUD, the board and the purchase road, which open the shop; its body lives with the
// shop in economy/shops/.

// Opens the tabbed shop and keeps its badges current. The tab to show outlives the panel, so the shop reopens where
// the player left it unless it is opened through `OpenUberShop`.
class UberShopSystem : public SingletonClass<UberShopSystem> {
public:
    static constexpr auto kPanelName = "UIPanel_UberShop";

    // On the egg tab during the coin tutorial, else on the timed tab.
    void OpenUberShop();
    // The panel's badges, when it is up.
    void RefreshUberShop();
    bool IsAnyShopShowing() const;
    // Each menu lets go of its cards; a failure leaves the menus after it as they are.
    void CleanUberShop();

    // 0 timed, 1 eggs, 2 chests, 3 buildings, and 4 a tab with no menu.
    int currentTabIndex = 0;
};
