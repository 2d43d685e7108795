/*
 * Fills a timed shop card from its definition and its saved entry, and carries a press through to
 * a purchase. The definition gives the object, currency and price; the saved entry gives the sale
 * limit and the number bought, and is looked up anew at each update. A press that finds stock goes
 * to BuyOrTip, a priced item is confirmed, and CompletePurchase then places, charges and records
 * it. _purchaseInProgress turns further presses away until the purchase ends or is cancelled.
 */
#include "economy/shops/timed_shop_cards.h"

#include "data/catalogues/shop_menus.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "data/definitions/category_id.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "services/save/shop_records.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_parts.h"

using Card = Component_NGUI_TimedShopMenu_Scroll_Item;

REGISTER_COMPONENT(Component_NGUI_TimedShopMenu_Scroll_Item);

Task<> Card::SetInfo(Shared<TimedShopMenu_ItemDefinition> definition, bool mysteryLocked) {
    m_itemDefinition = std::move(definition);
    // Another SetInfo may replace the member during the awaits below; this copy keeps the
    // definition alive and the same throughout.
    const Shared<TimedShopMenu_ItemDefinition> item = m_itemDefinition;
    SetMysteryItemLocked(mysteryLocked);
    WriteObjectTexts(*item->ObjectDef);
    co_await DrawObjectIcon(item->ObjectDef, false);
    co_await DrawCurrencyIcon(item->CurrencyType);
    // The card may have been destroyed while its icons loaded.
    if (!IsDestroyed())
        UpdateInfo();
}

void Card::SetMysteryItemLocked(bool locked) {
    m_isMysteryLocked = locked;
    m_drawnShopItemIcon->Object()->SetActive(!locked);
}

Shared<SaveData_TimedShopEntry> Card::Entry() const {
    return ShopSaveManager::GetSaveDataForTimedShopDefinition(*m_itemDefinition);
}

// A missing entry counts as sold out, so a card without a save record cannot be bought from.
bool Card::IsSoldOut() const {
    const Shared<SaveData_TimedShopEntry> entry = Entry();
    return !entry || entry->m_timesPurchased >= entry->m_saleLimit;
}

void Card::UpdateInfo() {
    const Shared<SaveData_TimedShopEntry> entry = Entry();
    if (!entry) {
        Object()->SetActive(false);
        return;
    }
    // With a limit of 3 and 1 bought, 2 are left; at 0 the sold-out label replaces the buy
    // button's container.
    const int left = entry->m_saleLimit - entry->m_timesPurchased;
    hud::Write(_quantityLeftLabel,
               left >= 1 ? Wording::Format("Script/Smart_Timed_Shop_Quantity_Left", left) : Wording());
    _soldOutLabelGO->SetActive(left < 1);
    _buyContainerGO->SetActive(left >= 1);
    ShowTapToUnlock(false);
    UpdateCost();
    hud::Write(m_cost, CurrentCost < 1 ? Wording::Term("Script/FreeExclamation")
                                       : Wording(engine::Format("{0:n0}", CurrentCost)));
    UpdateBuyBtnState();
}

void Card::UpdateCost() {
    CurrentCost = m_itemDefinition->GetCurrentCost();
}

void Card::UpdateBuyBtnState() {
    m_cardButton->interactable = true;
    ColourPrice(m_itemDefinition->CurrencyType);
}

void Card::Event_Pressed() {
    if (IsSoldOut() || _purchaseInProgress)
        return;
    // The first press on a locked mystery reveals it and buys nothing; it takes another press to
    // buy.
    if (m_isMysteryLocked) {
        SetMysteryItemLocked(false);
        return;
    }
    BuyOrTip(m_itemDefinition->CurrencyType);
}

void Card::TryConfirmPurchase() {
    // Something free needs no agreement.
    if (CurrentCost == 0) {
        CompletePurchase();
        return;
    }
    AskToConfirm(m_itemDefinition->ObjectDef, m_itemDefinition->CurrencyType, Bind(this, &Card::EventCompletePurchase),
                 Bind(this, &Card::ResetPurchaseInProgressFlag));
}

Task<> Card::CompletePurchase() {
    const Shared<TimedShopMenu_ItemDefinition> item = m_itemDefinition;
    // UpdateCost may change CurrentCost while the object is being placed, so the price is fixed
    // before the first await.
    const int cost = CurrentCost;
    if (!Currencies::CanAfford(item->CurrencyType, cost) && item->CurrencyType == CurrencyID::Premium) {
        Currencies::ShowNotEnoughPremiumCurrency(true, false);
        _purchaseInProgress = false;
        co_return;
    }
    const Ref<DrawnObject> bought = co_await PlaceNearScreenCentre(item->PrefabName, true);
    // Nothing has been charged yet, so a failed placement costs the player nothing; the flag is
    // cleared to let them try again.
    if (!bought) {
        _purchaseInProgress = false;
        co_return;
    }
    // Charged in the frame that placed it, so that both reach the store in one commit.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(item->CurrencyType, cost, EnumEconSpendType::BUY_ITEM_VUZI);
        ShopSaveManager::PurchaseSmartTimedShopItem(*item);
    });
    co_await Celebrate(bought, "+" + bought->Definition->Name() + "!");
    co_await Component_NGUI_TimedShopMenu::UpdateAllMenuItems();
    _purchaseInProgress = false;
    // The new object may be gone after the awaits above, so it is tested again before its
    // definition is read.
    ReportShopping(*item->ObjectDef, bought ? bought->Definition.Get() : nullptr,
                   {CategoryID::Eggs, CategoryID::MonsterHouse, CategoryID::CoinStorage});
    Currencies::UpdateShopPips();
}
