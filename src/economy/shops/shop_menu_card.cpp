/*
 * Shows one item of the egg or chest tab and carries out its unlock or purchase. SetInfo gives the
 * card its definition, and UpdateInfo then redraws everything from that definition, the wallet and
 * the saved purchase counts. A press unlocks a ready item or goes through the shared buying steps,
 * which lead to CompletePurchase. That places the object first, then charges and counts it, and
 * finally refreshes the whole tab. The price shown is kept in CurrentCost, and that same value is
 * charged.
 */
#include "economy/shops/shop_menu_card.h"

#include "core/extensions/held_flag.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/definitions/category_id.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "services/save/shop_records.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_parts.h"

// Once set, the guild egg's price is no longer lowered to what the player has.
const StoredFlag Component_NGUI_ShopMenu_Scroll_Item::kGuildEggFirstBuyKey{"GUILD_EGG_FIRST_BUY", BackedUp{29}};

using Card = Component_NGUI_ShopMenu_Scroll_Item;

REGISTER_COMPONENT(Component_NGUI_ShopMenu_Scroll_Item);

namespace {

constexpr std::array kSeasonCountdownChests{"SN_CH_A_Free", "SN_CH_B_Free", "SN_CH_C_Free", "SN_CH_D_Free"};
constexpr std::array kSeasonTags{"season_a", "season_b", "season_c", "season_d"};

void SavePlayer() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

} // namespace

void Card::Describe(Fields& fields) {
    ShopCard::Describe(fields);
}

Task<> Card::SetInfo(Shared<ShopMenu_ItemDefinition> definition, ShopButtonID filter) {
    // Stored before the update, since every step of UpdateInfo reads it.
    m_itemDefinition = std::move(definition);
    m_currentShopFilter = filter;
    // Worked out anew on each call, because a card taken from the old set may have shown another
    // item.
    isSeasonIslandCountDownCard =
        std::ranges::find(kSeasonCountdownChests, m_itemDefinition->PrefabName()) != kSeasonCountdownChests.end();
    co_await UpdateInfo(false);
}

Task<> Card::UpdateInfo(bool force) {
    const Shared<ShopMenu_ItemDefinition> item = m_itemDefinition;
    WriteObjectTexts(*item->ObjectDef);
    // The order matters: RefreshLimitUI below overwrites the buy container, the sold-out label and
    // the quantity label that this step sets.
    co_await UpdateLockedState();
    co_await UpdateLockedGraphics(force);
    // The card may be destroyed while its icons are drawn, and its widgets must not be touched
    // after that.
    if (IsDestroyed())
        co_return;
    UpdateCost();
    WritePrice(CurrentCost);
    RefreshLimitUI(false);
    UpdateBuyBtnState();
    m_cost->Object()->SetActive(!isSeasonIslandCountDownCard);
    if (m_drawnCurrencyIcon)
        m_drawnCurrencyIcon->Object()->SetActive(!isSeasonIslandCountDownCard);
    if (label_Free)
        label_Free->Object()->SetActive(false);
}

// Shows three states: locked is grey with its stars; ready is purple, still with stars, plus the
// "new" label and the invitation to tap; unlocked is purple with the buy container and the
// currency.
Task<> Card::UpdateLockedState() {
    const ShopMenu_ItemDefinition& item = *m_itemDefinition;
    const bool unlocked = item.Unlocked();
    ShowBackdrop(item.Locked() ? Backdrop::Grey : Backdrop::Purple);
    if (item.Locked())
        hud::WriteTerm(m_itemName, "Dialogs/DragonBook_QuestionMarks");
    ShowStars(!unlocked, item.StarsToUnlock);
    ShowBuyable(unlocked);
    hud::Write(_quantityLeftLabel, item.ReadyToUnlock() ? Wording::Term("Dialogs/Shop_Label_New") : Wording());
    ShowTapToUnlock(item.ReadyToUnlock());
    if (unlocked)
        co_await DrawCurrencyIcon(item.CurrencyType);
}

Task<> Card::UpdateLockedGraphics(bool force) {
    const Shared<ShopMenu_ItemDefinition> item = m_itemDefinition;
    m_itemName->SetText("");
    // Covers ready items as well as locked ones: the object stays grey and unnamed until it is
    // really unlocked.
    if (!item->Unlocked()) {
        co_await DrawObjectIcon(item->ObjectDef, true);
        if (!IsDestroyed())
            hud::WriteTerm(m_itemName, "Dialogs/DragonBook_QuestionMarks");
        co_return;
    }
    // A grey icon of the same object would otherwise stay.
    if (m_itemDrawnObject && (force || IconIsGrey()))
        ClearIcon();
    co_await DrawObjectIcon(item->ObjectDef, false);
    if (!IsDestroyed())
        hud::WriteName(m_itemName, item->ObjectDef);
}

void Card::UpdateCost() {
    CurrentCost = m_itemDefinition->GetCurrentCost();
    // With a price of 100 and 60 emblems the egg costs 60; with 150 emblems it stays at 100.
    if (IsGuildEggFirstBuy() && Currencies::Emblems() < CurrentCost && CurrentCost > 0)
        CurrentCost = Currencies::Emblems();
}

bool Card::IsGuildEggFirstBuy() const {
    // Power 2 still qualifies and power 3 does not. SetGuildEggBuy repeats these conditions, so
    // the two must change together.
    return m_itemDefinition->PrefabName() == kGuildEgg && Game::InAHomeArea() &&
           DrawnObject::GetCampDragonPower() < kGuildEggDragonPower && !kGuildEggFirstBuyKey.Get();
}

void Card::RefreshLimitUI(bool justBought) {
    const ShopMenu_ItemDefinition& item = *m_itemDefinition;
    if (!item.Unlocked() || !item.HasLimit())
        return;
    const Shared<SaveData_ShopLimitedItem> record = LimitRecord(item);
    // CompletePurchase counts on the record itself and refreshes with false; passing true for the
    // same purchase would count it twice.
    if (justBought) {
        ++record->m_totalPurchased;
        SavePlayer();
    }
    // With a limit of 3, one purchase leaves 2 to show; at three the label is emptied and the
    // sold-out one appears.
    _isSoldOut = record->m_totalPurchased >= item.Limit;
    _buyContainerGO->SetActive(!_isSoldOut);
    _soldOutLabelGO->SetActive(_isSoldOut);
    const std::string left = ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left");
    _quantityLeftLabel->SetText(_isSoldOut ? "" : engine::Format(left, item.Limit - record->m_totalPurchased));
}

// The last record of the object, made and saved when there is none.
Shared<SaveData_ShopLimitedItem> Card::LimitRecord(const ShopMenu_ItemDefinition& item) {
    auto& records = ShopSaveManager::ShopLimitedItems;
    // Matched by prefab name, so definitions of the same prefab share one count. The caller gets
    // the stored record itself and has to save after changing it.
    const auto found = std::find_if(records.rbegin(), records.rend(),
                                    [&](const auto& record) { return record->m_prefabId == item.PrefabName(); });
    if (found != records.rend())
        return *found;
    const auto record = MakeShared<SaveData_ShopLimitedItem>();
    record->m_prefabId = item.PrefabName();
    records.push_back(record);
    SavePlayer();
    return record;
}

void Card::UpdateBuyBtnState() {
    const ShopMenu_ItemDefinition& item = *m_itemDefinition;
    // Ready cards must take presses too, since the press is what unlocks them.
    m_cardButton->interactable = !item.Locked();
    if (item.Unlocked())
        ColourPrice(item.CurrencyType);
}

// --- Pressing and buying ---

void Card::Event_Pressed() {
    const ShopMenu_ItemDefinition& item = *m_itemDefinition;
    if (item.Locked() || _isSoldOut || _purchaseInProgress)
        return;
    // Tested before buying, so the press that unlocks costs nothing and a second one is needed to
    // buy.
    if (item.ReadyToUnlock())
        return ActivateUnlock(item.SaveID, AudioManager::SFX_LevelComplete_1);
    BuyOrTip(item.CurrencyType);
}

void Card::TryConfirmPurchase() {
    // The second action clears the flag when the popup closes, so that the card can be pressed
    // again.
    AskToConfirm(m_itemDefinition->ObjectDef, m_itemDefinition->CurrencyType,
                 Bind(this, &Card::EventPlayerConfirmedAction), Bind(this, &Card::ResetPurchaseInProgressFlag));
}

void Card::EventPlayerConfirmedAction() {
    CompletePurchase();
}

Task<> Card::CompletePurchase() {
    const HeldFlag purchasing(_purchaseInProgress);
    const Shared<ShopMenu_ItemDefinition> item = m_itemDefinition;
    // Copied because a refresh during the waits below may change CurrentCost; the player pays the
    // price that was agreed to.
    const int cost = CurrentCost;
    // Checked again here, as the balance may have changed while the confirmation was open.
    if (!Currencies::CanAffordOrTip(item->CurrencyType, cost))
        co_return;
    // Reported once, even if several of the season tags match.
    if (std::ranges::any_of(kSeasonTags, [&](const char* tag) { return engine::Contains(item->Tags, tag); }))
        QzAnalyticsHelper::SeasonIsland_BuyChest(item->PrefabName());

    // Nothing is charged for an object that could not be made.
    const Ref<DrawnObject> bought = co_await PlaceNearScreenCentre(item->PrefabName(), true);
    if (!bought)
        co_return;
    // Not awaited, so the charge does not wait for the celebration to end.
    Celebrate(bought, "+" + bought->Definition->Name() + "!");
    // The charge, the limit count and the price rise belong to one purchase and are saved as one
    // group.
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(item->CurrencyType, cost, EnumEconSpendType::BUY_ITEM);
        // Counted here, so that a limited item does sell out.
        if (item->HasLimit()) {
            ++LimitRecord(*item)->m_totalPurchased;
            SavePlayer();
        }
        if (item->HasPermaCostIncrement())
            PermaCostIncManager::ItemPurchasedWithIncrementTag(item->PermaIncrementTag, item->PermaCostIncrement);
    });
    // Has to come before the refresh, which works out the guild egg's price from this flag.
    SetGuildEggBuy();
    Component_NGUI_ShopMenu::RefreshCurrentlyShowingMenuItems();
    ReportShopping(*item->ObjectDef, bought->Definition.Get(),
                   {CategoryID::Eggs, CategoryID::MonsterHouse, CategoryID::CoinStorage});
}

// Any guild egg bought under these conditions uses up the allowance, even one paid for in full.
void Card::SetGuildEggBuy() const {
    if (m_itemDefinition->PrefabName() == kGuildEgg && Game::InAHomeArea() &&
        DrawnObject::GetCampDragonPower() < kGuildEggDragonPower)
        kGuildEggFirstBuyKey.Set(true);
}
