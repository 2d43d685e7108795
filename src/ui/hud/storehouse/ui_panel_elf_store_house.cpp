/*
 * Shows the storehouse of eggs as a grid of slots, where the player buys slots, takes eggs back
 * and drags them from one slot to another. ElfStoreHouseManager holds the real state; the panel's
 * OnRefresh reads it and hands each slot its number, price, lock state and egg. Slots change the
 * manager first or through its callbacks, and a refresh brings the pictures into line. While a
 * slot is busy with an animation it refuses purchases, take-backs and drops.
 */
#include "ui/hud/storehouse/ui_panel_elf_store_house.h"

#include "economy/currencies.h"
#include "engine/tween/tweens.h"
#include "garden/extras/component_elf_store_slot_drag_item.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/objects/drawn_object.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"

using engine::Tweens;
using Slot = UIPanel_ElfStoreHouseSlot;
using Panel = UIPanel_ElfStoreHouse;

REGISTER_COMPONENT(UIPanel_ElfStoreHouse);
REGISTER_COMPONENT(UIPanel_ElfStoreHouseSlot);
REGISTER_COMPONENT(UIPanel_ElfStoreHouseTip);

namespace {

constexpr int kSlotCount = 30;
constexpr float kBusySeconds = 0.5f;

ElfStoreHouseManager& Store() {
    return ElfStoreHouseManager::Instance();
}

void Click() {
    AudioManager::Instance()->PLayButtonClicked();
}

} // namespace

void Panel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("grid", grid);
    fields.Handler("OpenTip", this, &Panel::OpenTip);
    fields.Handler("AddBtnClick", this, &Panel::AddBtnClick);
    fields.Handler("TravelBtnClick", this, &Panel::TravelBtnClick);
}

// The slots come from their pool once the panel shows, the first time: the pictures of a slot, empty, locked or
// holding an egg, are read with the panel's own.
void Panel::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template("UIPanel_ElfStoreHouseSlot");
}

Routine Panel::OnShowUI() {
    // Subscribed before the wait, so an unlock that happens while the panel is still appearing is
    // not missed. OnHideUI takes it off again, as each showing subscribes anew.
    Store().OnUpdateUnlockCellNumEvent.Subscribe(this, &Panel::OnUpdateUnlockCellNumEvent);
    co_await UIPanelBase::OnShowUI();
    OnRefresh();
}

Routine Panel::OnHideUI() {
    Store().OnUpdateUnlockCellNumEvent.Unsubscribe(this, &Panel::OnUpdateUnlockCellNumEvent);
    Store().MoveToScene();
    return UIPanelBase::OnHideUI();
}

Task<> Panel::OnRefresh() {
    // Only the first refresh spawns slots. One that comes in during the spawning skips this and
    // fills those that exist so far; the first fills them all once it is done.
    if (!std::exchange(m_hasAskedForSlots, true)) {
        while (engine::CountOf(oldSlots) < kSlotCount) {
            const Ref<SceneObject> slot = co_await UIPoolManager::Instance()->Spawn("UIPanel_ElfStoreHouseSlot", grid);
            if (!slot)
                co_return;
            oldSlots.push_back(slot->GetComponent<Slot>());
        }
    }

    // Slots are numbered from 1. With 6 unlocked, slots 1 to 6 are open, 7 offers its purchase and
    // those from 8 on are only locked.
    const int unlocked = Store().GetNowUnlockCellNum(false);
    // All fills are started before the first is awaited, so the eggs load side by side and not one
    // after another.
    std::vector<Task<>> fills;
    for (int order = 1; order <= engine::CountOf(oldSlots); ++order) {
        fills.push_back(oldSlots[order - 1]->InfoData(order, ElfStoreHouseManager::GetNeedGems(order),
                                                      order <= unlocked, order == unlocked + 1, Store().GetEgg(order)));
    }
    for (Task<>& fill : fills)
        co_await fill;
}

void Panel::OpenTip() {
    Click();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_ElfStoreHouseTip"));
}

void Panel::AddBtnClick() {
    Click();
    // No eggs are added while one is still being taken back; FinishTakeBack clears the slot's
    // entry in that list.
    if (Store().backingEggList.empty())
        Store().AutoSetEgg([this] { OnRefresh(); });
}

void Panel::TravelBtnClick() {
    Click();
    InLevel_UIEventHandler::Instance()->ShowDragonBook();
}

void Slot::Describe(Fields& fields) {
    fields.Add("backSprite", backSprite);
    fields.Add("backSprite2", backSprite2);
    fields.Add("lockObj", lockObj);
    fields.Add("btn", btn);
    fields.Add("btnLabel", btnLabel);
    fields.Add("icon", icon);
    fields.Add("nest", nest);
    fields.Handler("ClickBtn", this, &Slot::ClickBtn);
    fields.Handler("ClickSelf", this, &Slot::ClickSelf);
}

void Slot::OnCreated() {
    // Lets a drop find the slot that the dragged icon came from.
    icon->storeHouseSlot = this;
}

// An empty asset name means an empty slot. An egg that is already shown is left alone, so repeated
// refreshes do not load it again.
Task<> Slot::InfoData(int number, int price, bool unlocked, bool isWaitUnlock, std::string assetName) {
    order = number;
    gems = price;
    isUnlock = unlocked;
    backSprite->Object()->SetActive(isUnlock);
    backSprite2->SetActive(!isUnlock);
    lockObj->SetActive(!isUnlock);
    btnLabel->SetText(std::to_string(gems));
    // Only the next slot in line can be bought.
    btn->SetActive(isWaitUnlock && !isUnlock);
    ShowNest(!assetName.empty());

    // The first fill of a slot does not make it busy; an egg that arrives later does, for half a
    // second.
    const bool wasShown = std::exchange(isInfoed, true);
    if (assetName.empty()) {
        RemoveEgg();
    } else if (assetName != icon->PrefabNameOfDrawnObject()) {
        co_await GenerateEgg(assetName);
        if (wasShown)
            StayBusy();
    }
}

void Slot::ShowNest(bool isFilled) const {
    nest->SetActive(isFilled);
    // The background is made transparent and not switched off, because its active state already
    // tells whether the slot is unlocked.
    backSprite->SetColor(isFilled ? Color{0, 0, 0, 0} : Color::White());
}

// The name is taken by value, since the task goes on after the caller's string may be gone.
Task<> Slot::GenerateEgg(std::string assetName) {
    if (assetName.empty() || !icon)
        co_return;
    RemoveEgg();
    icon->Object()->SetLocalScale(Vector3(1)); // a take-back has shrunk it away
    ShowNest(true);
    co_await DrawnObject::CreateIcon_ForUIAsync(assetName, icon, false, true);
}

std::string Slot::RemoveEgg() {
    if (!icon)
        return {};
    // Read before the reset, which clears the icon. TradeEggsWith needs the name to show the egg
    // elsewhere.
    std::string name = icon->PrefabNameOfDrawnObject();
    icon->DestoryIconAndReset();
    return name;
}

Task<> Slot::StayBusy() {
    isAnimating = true;
    co_await WaitSeconds(kBusySeconds);
    isAnimating = false;
}

void Slot::ClickBtn() {
    if (isUnlock || isAnimating)
        return;
    Click();
    if (!Currencies::CanAfford(CurrencyID::Premium, gems))
        return Currencies::ShowNotEnoughPremiumCurrency();
    // The panel may be fading, and then no refresh says so.
    isUnlock = true;
    QzSaveLoad::SaveTogether([this] {
        Currencies::Charge(CurrencyID::Premium, gems);
        // The manager is given the price and not the slot's number.
        Store().UnlockArea(gems);
    });
}

void Slot::ClickSelf() {
    if (!isUnlock || isAnimating)
        return;
    Click();
    // The slot keeps its egg until the manager calls back; only then does OnEggLeft clear it.
    Store().BackEgg(order, [this] { OnEggLeft(); });
}

// The slot's number stays in the manager's list of eggs on their way back until FinishTakeBack
// removes it. The shrinking takes 0.4 seconds and the busy time 0.5, so the egg is out of sight
// before its icon is destroyed.
void Slot::OnEggLeft() {
    ShowNest(false);
    Store().AddBackingEggs(order);
    Tweens::Scale(icon->Object(), 0, 0.4f).SetEase(engine::Ease::InBack);
    FinishTakeBack();
}

// A task, so that the manager hears of the end even when the panel has closed.
Task<> Slot::FinishTakeBack() {
    co_await StayBusy();
    RemoveEgg();
    Store().RemoveBackingEggs(order);
}

void Slot::OnDrop(engine::PointerEvent& event) {
    if (!event.dragged)
        return;
    const auto dragged = event.dragged->GetComponent<Component_ElfStoreSlotDragItem>();
    // Both slots must be unlocked and this one idle, or the dragged icon goes back to its place.
    if (!isUnlock || isAnimating || (dragged && !dragged->storeHouseSlot->isUnlock)) {
        if (dragged)
            dragged->ResetPosition();
    } else if (dragged) {
        TradeEggsWith(dragged->storeHouseSlot);
    } else {
        RefreshStoreHouse();
    }
}

// If slot 3 with egg A is dropped on slot 5 with egg B, 5 ends with A and 3 with B. If 5 was
// empty, the second name is empty too, GenerateEgg returns at once and slot 3 keeps its nest
// hidden.
Task<> Slot::TradeEggsWith(Ref<Slot> source) {
    const std::string moving = source->RemoveEgg();
    const std::string previous = RemoveEgg();
    // The manager learns of the swap before the first wait, so a refresh that comes in meanwhile
    // already goes by the new places.
    Store().SwitchEggPos(order, source->order);
    source->ShowNest(false);
    source->icon->ResetPosition();
    co_await GenerateEgg(moving);
    // Checked again because the source slot may have gone while the first egg loaded.
    if (source)
        co_await source->GenerateEgg(previous);
    co_await RefreshStoreHouse();
}

Task<> Slot::RefreshStoreHouse() {
    // The panel may have closed by now, and then there is nothing to refresh.
    if (const auto panel = UISystem::Instance().TryGetUI<Panel>("UIPanel_ElfStoreHouse"))
        co_await panel->OnRefresh();
}
