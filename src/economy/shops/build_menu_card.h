#pragma once

#include "economy/shops/shop_card.h"

class BuildMenu_ItemDefinition;

// A building of the build menu. Buying it puts a construction site near the middle of the screen, which raises the
// building over the row's time; the price is charged once the site stands.
class Component_NGUI_BuildMenu_Scroll_Item : public ShopCard {
public:
    void SetItem(Shared<BuildMenu_ItemDefinition> item) { m_itemDefinition = std::move(item); }
    const Shared<BuildMenu_ItemDefinition>& Definition() const { return m_itemDefinition; }

    Task<> UpdateInfo(bool isForceCreate);
    void UpdateCost();

private:
    Task<> UpdateLockedState(bool forceCreate);
    void UpdateBuyBtnState();

    void Event_Pressed() override;
    void TryConfirmPurchase() override;
    void CompletePurchaseAction() { CompletePurchase(); }
    void ResetPurchaseInProgressFlag() { _purchaseInProgress = false; }
    Task<> CompletePurchase() override;
    Task<> Refresh(bool force) override { co_await UpdateInfo(force); }

    Shared<BuildMenu_ItemDefinition> m_itemDefinition;
};
