#pragma once

#include "data/catalogues/shop_menus.h"
#include "economy/shops/shop_card.h"
#include "platform/storage/stored_key.h"

class SaveData_ShopLimitedItem;
class ShopMenu_ItemDefinition;

// A card of the egg or chest tab: locked behind stars, ready to unlock, on sale, or sold out. Pressing it unlocks it
// or buys the object, which lands on the board near the middle of the screen and raises the item's price.
class Component_NGUI_ShopMenu_Scroll_Item : public ShopCard {
public:
    static constexpr auto kGuildEgg = "GardenElf_008_Egg";
    static const StoredFlag kGuildEggFirstBuyKey;
    // Below this dragon power the first guild egg costs at most what the player has.
    static constexpr int kGuildEggDragonPower = 3;

    void Describe(Fields& fields) override;

    Task<> SetInfo(Shared<ShopMenu_ItemDefinition> definition, ShopButtonID filter);
    Task<> UpdateInfo(bool force);
    const Shared<ShopMenu_ItemDefinition>& Definition() const { return m_itemDefinition; }
    bool IsSoldOut() const { return _isSoldOut; }

    // The current price, and the guild egg's first-buy allowance.
    void UpdateCost();
    // Counts a purchase when told it has just happened.
    void RefreshLimitUI(bool justBought);
    static Shared<SaveData_ShopLimitedItem> LimitRecord(const ShopMenu_ItemDefinition& item);

private:
    Task<> UpdateLockedState();
    Task<> UpdateLockedGraphics(bool force);
    void UpdateBuyBtnState();

    void Event_Pressed() override;
    void TryConfirmPurchase() override;
    void EventPlayerConfirmedAction();
    void ResetPurchaseInProgressFlag() { _purchaseInProgress = false; }
    Task<> CompletePurchase() override;
    Task<> Refresh(bool force) override { co_await UpdateInfo(force); }
    void SetGuildEggBuy() const;
    bool IsGuildEggFirstBuy() const;

    ShopButtonID m_currentShopFilter = ShopButtonID::NONE;
    Shared<ShopMenu_ItemDefinition> m_itemDefinition;
    bool _isSoldOut = false;
    // One of the four free chests of the season, which show no price.
    bool isSeasonIslandCountDownCard = false;
};
