#pragma once

#include "economy/shops/shop_card.h"

class SaveData_TimedShopEntry;
class TimedShopMenu_ItemDefinition;

// A slot of the timed shop: what is left of today's stock and its price, which rises with each purchase.
class Component_NGUI_TimedShopMenu_Scroll_Item : public ShopCard {
public:
    Task<> SetInfo(Shared<TimedShopMenu_ItemDefinition> definition, bool mysteryLocked);
    // Hides the card whose slot has no saved entry.
    void UpdateInfo();
    void UpdateCost();
    // A locked mystery hides its object until the first press.
    void SetMysteryItemLocked(bool locked);

private:
    void UpdateBuyBtnState();
    Shared<SaveData_TimedShopEntry> Entry() const;
    bool IsSoldOut() const;

    void Event_Pressed() override;
    void TryConfirmPurchase() override;
    void EventCompletePurchase() { CompletePurchase(); }
    void ResetPurchaseInProgressFlag() { _purchaseInProgress = false; }
    Task<> CompletePurchase() override;
    Task<> Refresh(bool) override {
        UpdateInfo();
        co_return;
    }

    Shared<TimedShopMenu_ItemDefinition> m_itemDefinition;
    bool m_isMysteryLocked = false;
};

// Stands in for the mystery slot while the tiers still have stock, with a tick for each tier sold out.
class Component_NGUI_TimedShopMenu_Mystery_Item : public Component {
public:
    void Describe(Fields& fields) override;
    void InitItem();
    void RefreshTicks();

private:
    Ref<engine::CanvasGroup> m_canvasGroup;
    Ref<SceneObject> tweenRoot;
    std::vector<Ref<SceneObject>> ticks;
    Ref<engine::Text> titleLabel;
    Ref<engine::Text> itemDesc;
};
