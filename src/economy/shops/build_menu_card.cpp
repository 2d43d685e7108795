/*
 * Shows one row of the build menu as locked, ready to unlock or unlocked, and carries out its
 * purchase. A press on a ready card activates the unlock, while on an unlocked one it goes to
 * BuyOrTip; after the player confirms, CompletePurchase places the site, charges and refreshes the
 * menu. SetItem has to come first, since the other methods read m_itemDefinition unchecked.
 * Drawing can suspend, so the card may be gone when a method resumes.
 */
#include "economy/shops/build_menu_card.h"

#include "core/extensions/held_flag.h"
#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/category_id.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "fx/components/component_constructible.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using Card = Component_NGUI_BuildMenu_Scroll_Item;

REGISTER_COMPONENT(Component_NGUI_BuildMenu_Scroll_Item);

Task<> Card::UpdateInfo(bool isForceCreate) {
    WriteObjectTexts(*m_itemDefinition->ObjectDef);
    co_await UpdateLockedState(isForceCreate);
    if (!IsDestroyed())
        UpdateBuyBtnState();
}

Task<> Card::UpdateLockedState(bool forceCreate) {
    // This copy of the handle keeps the row alive and the same through the waits below, even if
    // SetItem gives the card another one meanwhile.
    const Shared<BuildMenu_ItemDefinition> item = m_itemDefinition;
    const bool unlocked = item->Unlocked();
    ShowBackdrop(item->Locked() ? Backdrop::Grey : Backdrop::Purple);
    ShowBuyable(unlocked);
    ShowStars(!unlocked, item->StarsToUnlock);
    ShowTapToUnlock(item->ReadyToUnlock());
    if (item->ReadyToUnlock())
        hud::WriteTerm(_quantityLeftLabel, "Dialogs/Shop_Label_New");
    // A row that is ready but not yet unlocked ends here too: its name stays hidden and no price
    // is written.
    if (!unlocked) {
        hud::WriteTerm(m_itemName, "Dialogs/DragonBook_QuestionMarks");
        co_await DrawObjectIcon(item->ObjectDef, true);
        co_return;
    }
    hud::WriteName(m_itemName, item->ObjectDef);
    // Its site stands on the board in the frame that it is bought.
    pictures_ahead::ReadNamedBy(item->BuildSitePrefabName());
    // So that a card that was grey shows colour again.
    if (m_itemDrawnObject && (forceCreate || IconIsGrey()))
        ClearIcon();
    co_await DrawObjectIcon(item->ObjectDef, false);
    co_await DrawCurrencyIcon(item->CurrencyType);
    if (IsDestroyed())
        co_return;
    // CurrentCost has to be fresh before WritePrice reads it, and CompletePurchase takes its
    // charge from the same field.
    UpdateCost();
    WritePrice(CurrentCost);
}

void Card::UpdateCost() {
    CurrentCost = m_itemDefinition->GetCurrentCost();
}

void Card::UpdateBuyBtnState() {
    const BuildMenu_ItemDefinition& item = *m_itemDefinition;
    // A ready card stays pressable as well, because Event_Pressed needs that press to activate the
    // unlock.
    m_cardButton->interactable = !item.Locked();
    if (item.Unlocked())
        ColourPrice(item.CurrencyType);
}

void Card::Event_Pressed() {
    const BuildMenu_ItemDefinition& item = *m_itemDefinition;
    if (item.Locked() || _purchaseInProgress)
        return;
    if (item.ReadyToUnlock())
        return ActivateUnlock(item.SaveID, AudioManager::SFX_LevelComplete_2);
    // Asked for again, for a card that has stood a while.
    pictures_ahead::ReadNamedBy(item.BuildSitePrefabName());
    BuyOrTip(item.CurrencyType);
}

void Card::TryConfirmPurchase() {
    AskToConfirm(m_itemDefinition->ObjectDef, m_itemDefinition->CurrencyType, Bind(this, &Card::CompletePurchaseAction),
                 Bind(this, &Card::ResetPurchaseInProgressFlag));
}

Task<> Card::CompletePurchase() {
    const HeldFlag purchasing(_purchaseInProgress);
    const Shared<BuildMenu_ItemDefinition> item = m_itemDefinition;
    // Fixed before the first wait, so the amount checked is the amount charged, even if UpdateCost
    // changes CurrentCost while the site is being placed.
    const int cost = CurrentCost;
    if (!Currencies::CanAffordOrTip(item->CurrencyType, cost))
        co_return;

    const Ref<DrawnObject> site = co_await PlaceNearScreenCentre(item->BuildSitePrefabName(), false);
    // Without a site the method ends before the charge, so the player pays nothing.
    if (!site) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
            Wording::Term("Script/Dialog_NotEnoughSpace_Title"), Wording::Term("Script/Dialog_NotEnoughSpace_Body")));
        co_return;
    }
    if (!site->Constructible)
        co_return;
    // Charged in the frame that placed the site, so that both reach the store in one commit.
    QzSaveLoad::SaveTogether([&] {
        site->Constructible->Init(*item);
        Currencies::Charge(item->CurrencyType, cost, EnumEconSpendType::BUY_ITEM);
    });
    co_await Celebrate(site,
                       "+ " + ScriptLocalization::Get("Script/FloatingText_BuildSite") + " " + item->ObjectDef->Name());
    // The standing cards read their costs again and recolour their prices after the charge.
    co_await Component_NGUI_BuildMenu::TriggerBuildMenu(false);
    ReportShopping(*item->ObjectDef, item->ObjectDef.Get(), {CategoryID::MonsterHouse, CategoryID::CoinStorage});
}
