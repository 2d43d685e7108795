/*
 * Draws the chest room, its cards and the popup that sells an early opening, and turns presses
 * into changes of the slots. Card and popup know their chest by its index, read the slot afresh,
 * and choose from its state a Look that decides which parts show. Changes go through
 * VictoryChestManager, whose UpdatedChests makes an open room set up all its cards again. Between
 * those events each view's Update moves its own countdown and notices when the chest is ready.
 * Both ways of collecting end in GiveOut, which pays, rewards and empties the slot together.
 */
#include "camp/victory_chests/victory_chest_room.h"

#include "camp/victory_chests/victory_chest_manager.h"
#include "camp/victory_chests/victory_chest_vo.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/level_loot_components.h"
#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/config/remote_config.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using Room = Component_NGUI_ModalVictoryChestRoom;
using Card = Component_NGUI_VictoryChestRoom_ChestItem;
using Popup = Component_NGUI_ModalVictoryChest_PurchaseConfirmationItem;

REGISTER_COMPONENT(Component_NGUI_ModalVictoryChestRoom);
REGISTER_COMPONENT(Component_NGUI_VictoryChestRoom_ChestItem);
REGISTER_COMPONENT(Component_NGUI_ModalVictoryChest_PurchaseConfirmationItem);

namespace {

// AdvertAllowed counts the day's adverts under this key, and ClickADBtn hands the same one to the
// advert panel.
constexpr auto kAdKey = "ChestRoom";
constexpr auto kReadyTerm = "Script/Victory_Chest_Misc_5";

// Returns an owning pointer, so the slot object outlives the call even if the inventory is
// replaced meanwhile. An index outside the room throws.
Shared<VictoryChestVO> SlotAt(int index) {
    return VictoryChestManager::chestsInventory.at(static_cast<size_t>(index));
}

Shared<MatchObjectDefinition> DefinitionOf(const VictoryChestVO& chest) {
    Shared<MatchObjectDefinition> definition;
    MatchObjectDefinition::TryGetValue(chest.m_chestPrefabName, definition);
    return definition;
}

// The full price from the definition, which does not fall as the countdown runs; a chest without a
// definition costs 0.
int GemCostOf(const VictoryChestVO& chest) {
    const Shared<MatchObjectDefinition> definition = DefinitionOf(chest);
    return definition ? definition->OnTapGemCost : 0;
}

// How long the chest takes to open, and how long it has still to go while it opens, worded anew in a language chosen
// while they show.
void WriteDuration(const Ref<engine::Text>& label, const VictoryChestVO& chest) {
    // The duration is captured as a value, since it stays the same for as long as the label shows
    // this chest.
    hud::WriteLocalized(
        label, [duration = chest.TimeToUnlockFromDefinition()] { return UIGlobal::GetFormatTime(duration, 2); });
}

void WriteTimeRemaining(const Ref<engine::Text>& label, Shared<VictoryChestVO> chest) {
    // The slot itself is captured, not its text, so a rewording in another language gives the time
    // left at that moment.
    hud::WriteLocalized(label, [chest = std::move(chest)] { return chest->GetFormattedTimeRemaining(); });
}

void Play(const Shared<engine::AudioClip>& clip) {
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(clip);
}

// The chest goes to the home board, dropped from the middle of the screen, or waits to be taken home; its tap is
// paid for. It is given before the slot is emptied.
// The chest's slot is emptied with the player's record, and the chest lands on the board or waits to be brought home:
// both reach the store in one commit, with the gems that opened it early. A chest collected from its card sounds as
// it is collected; the purchase popup plays no such sound, its purchase having a sound of its own.
void GiveOut(const VictoryChestVO& chest, int chestIndex, bool skipped, int gems = 0) {
    QzSaveLoad::SaveTogether([&] {
        // A ready chest comes with 0 gems and leaves the currency untouched.
        if (gems > 0)
            Currencies::Charge(CurrencyID::Premium, gems, EnumEconSpendType::SPEEDUP);
        // Must come before CollectChest: the reference points at the live slot, whose name is
        // replaced by k_Empty when it is emptied.
        UIGlobal::GiveRewardInGardenNow(chest.m_chestPrefabName, 1, EnumEconEarnType::COLLECT, false, !skipped);
        VictoryChestManager::CollectChest(chestIndex, skipped);
    });
}

} // namespace

// --- The room ---

void Room::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("chestItems", chestItems);
    fields.Add("lootInfoButtons", lootInfoButtons);
}

Routine Room::OnShowUI() {
    VictoryChestManager::LastClaimChestPrefabName.clear();
    // The cards are filled before the panel's own opening runs; from the subscription on, every
    // raise fills them again.
    RefreshChests();
    VictoryChestManager::UpdatedChests.Subscribe(this, &Room::RefreshChests);
    co_await UIPanelBase::OnShowUI();
}

Routine Room::OnHideUI() {
    // Must name the same handler as the subscription in OnShowUI, or a hidden room would go on
    // redrawing its cards.
    VictoryChestManager::UpdatedChests.Unsubscribe(Ref(this), &Room::RefreshChests);
    co_await UIPanelBase::OnHideUI();
}

void Room::RefreshChests() {
    // Stops at the shorter of the two, so a layout with fewer cards than slots does not read past
    // its list.
    for (int i = 0; i < VictoryChestManager::chestCount && i < static_cast<int>(chestItems.size()); ++i) {
        // The index comes first, because SetChest finds its slot by it.
        chestItems[static_cast<size_t>(i)]->chestIndex = i;
        chestItems[static_cast<size_t>(i)]->SetChest();
    }
}

void Room::Hide() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
}

// --- A card ---

void Card::Describe(Fields& fields) {
    fields.Add("chestIndex", chestIndex);
    fields.Add("progressBarFrame", progressBarFrame);
    fields.Add("progressBarReady", progressBarReady);
    fields.Add("slider_progress", slider_progress);
    fields.Add("labelName", labelName);
    fields.Add("labelEmpty", labelEmpty);
    fields.Add("labelProgressBar", labelProgressBar);
    fields.Add("labelOtherUnlockInProgress", labelOtherUnlockInProgress);
    fields.Add("labelFindChestsInLevelsToUnlock", labelFindChestsInLevelsToUnlock);
    fields.Add("labelOpenNow", labelOpenNow);
    fields.Add("labelGemCost", labelGemCost);
    fields.Add("gem", gem);
    fields.Add("buttonBuy", buttonBuy);
    fields.Add("buttonCantUnlock", buttonCantUnlock);
    fields.Add("buttonCollect", buttonCollect);
    fields.Add("buttonStartUnlocking", buttonStartUnlocking);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("effect", effect);
    fields.Add("lootInfo", lootInfo);
    fields.Add("adBtnContainer", adBtnContainer);
    fields.Add("adLabal", adLabal);
    fields.Handler("ChestPressed", this, &Card::ChestPressed);
    fields.Handler("ChestClick", this, &Card::ChestClick);
    fields.Handler("ClickADBtn", this, &Card::ClickADBtn);
}

Shared<VictoryChestVO> Card::Slot() const {
    return SlotAt(chestIndex);
}

// Applies a look without checking it against the slot's state; the caller picks the right one.
// Nearly every part is switched on or off on each call, so that one look can follow another
// without leftovers.
void Card::Show(Look look) {
    const bool filled = look != Look::Empty;
    hud::Show(progressBarFrame, look != Look::Ready);
    hud::Show(progressBarReady, look == Look::Ready);
    hud::Show(slider_progress->Object(),
              look == Look::StartUnlock || look == Look::CantUnlock || look == Look::Unlocking);
    hud::Show(labelName->Object(), filled);
    hud::Show(labelEmpty, look == Look::Empty);
    hud::Show(labelProgressBar->Object(), filled);
    hud::Show(labelOtherUnlockInProgress, look == Look::CantUnlock);
    hud::Show(labelFindChestsInLevelsToUnlock->Object(), look == Look::Empty);
    hud::Show(labelOpenNow->Object(), look == Look::Unlocking);
    if (look != Look::StartUnlock)
        hud::Show(gem, look == Look::Unlocking); // the start look leaves it as it was
    hud::Show(buttonBuy, look == Look::Unlocking);
    hud::Show(buttonCantUnlock, look == Look::CantUnlock);
    hud::Show(buttonCollect, look == Look::Ready);
    hud::Show(buttonStartUnlocking, look == Look::StartUnlock);
    hud::Show(drawnObjectIcon->Object(), filled);
    hud::Show(effect, filled);
    hud::Show(lootInfo, filled);
    // Decided only when a look is applied, not on each tick, so ClickADBtn asks again whether an
    // advert can be shown.
    hud::Show(adBtnContainer, look == Look::Unlocking && AdvertAllowed());

    // The owning pointer is kept because the countdown label goes on holding the slot after this
    // call.
    const Shared<VictoryChestVO> slot = Slot();
    const VictoryChestVO& chest = *slot;
    switch (look) {
    case Look::Empty: hud::WriteTerm(labelFindChestsInLevelsToUnlock, "ScreenUI/ChestRoot/FindOtherChest"); break;
    case Look::StartUnlock:
    case Look::CantUnlock:
        WriteDuration(labelProgressBar, chest);
        slider_progress->SetValue(0);
        break;
    case Look::Unlocking:
        hud::WriteTerm(labelOpenNow, "ScreenUI/ChestRoot/GetNow");
        labelGemCost->SetText(std::to_string(GemCostOf(chest)));
        WriteTimeRemaining(labelProgressBar, slot);
        slider_progress->SetValue(static_cast<float>(chest.GetRemainingTimePercentage()));
        break;
    case Look::Ready: hud::WriteTerm(labelProgressBar, kReadyTerm); break;
    }
}

bool Card::AdvertAllowed() const {
    // The limit itself is excluded: with a limit of 3, counts of 0, 1 and 2 let the button show
    // and 3 does not.
    return AdManager::Instance().TryGetDayWatchTimes(kAdKey) < RemoteConfig::Instance().TryGet_ADLimit_ChestRoom() &&
           AdManager::Instance().CanShowAD_Normal();
}

// Sets the look before the icon is awaited, so the buttons and the countdown already fit the state
// while the picture loads. The name follows only once the icon is there.
Task<> Card::SetChest() {
    victoryChestVO = Slot();
    switch (victoryChestVO->GetState()) {
    case VictoryChestState::Empty:
        // The former chest's icon has to go explicitly, since this branch returns before a new one
        // is created.
        drawnObjectIcon->DestoryIconAndReset();
        Show(Look::Empty);
        co_return;
    case VictoryChestState::Locked:
        // A locked chest looks different depending on the other slots, which is why a change in
        // one slot must refresh all cards.
        Show(VictoryChestManager::CanStartUnlocking() ? Look::StartUnlock : Look::CantUnlock);
        break;
    case VictoryChestState::Unlocking: Show(Look::Unlocking); break;
    case VictoryChestState::Ready: Show(Look::Ready); break;
    }
    // A copy, because the slot may be emptied or refilled while the icon loads.
    const std::string name = victoryChestVO->m_chestPrefabName;
    const Ref<DrawnObject> icon = co_await DrawnObject::CreateIcon_ForUIAsync(name, drawnObjectIcon, true);
    // The card may have been destroyed during the wait, so this is checked before any member is
    // touched. If no icon came, the name label also stays as it was.
    if (IsDestroyed() || !icon)
        co_return;
    GameTween::PunchScale(icon, "Punch Chest", 1.5f, 0.15f);
    if (const Shared<MatchObjectDefinition> definition = DefinitionOf(*victoryChestVO))
        hud::WriteName(labelName, definition);
    timer = 1;
}

void Card::ChestPressed() {
    const Shared<VictoryChestVO> chest = Slot();
    // Goes by the slot and not by the look on screen: a chest that became ready since the last
    // tick is collected, not offered for gems.
    switch (chest->GetState()) {
    case VictoryChestState::Ready:
        // False marks a chest that ran its full time: nothing is charged and the collecting sound
        // plays. The slot is empty when this returns, so the card can take the empty look at once.
        GiveOut(*chest, chestIndex, false);
        Show(Look::Empty);
        // In a home area the room closes after a collection; elsewhere it stays open with its
        // other cards.
        if (Game::InAHomeArea()) {
            if (const Ref<Room> room = UISystem::Instance().TryGetUI<Room>(Room::kName))
                room->Hide();
        }
        break;
    case VictoryChestState::Locked:
        // While another chest counts down, a press on a locked one offers to open it for gems.
        if (!VictoryChestManager::CanStartUnlocking())
            return ShowPurchaseConfirmation();
        // This raises UpdatedChests, through which the other locked cards change to the look that
        // cannot be started.
        VictoryChestManager::StartUnlocking(chestIndex);
        Show(Look::Unlocking);
        Play(AudioManager::SFX_VictoryChest_TapUnlock);
        break;
    case VictoryChestState::Unlocking: ShowPurchaseConfirmation(); break;
    case VictoryChestState::Empty: break;
    }
}

void Card::ChestClick() {
    if (drawnObjectIcon->HasDrawnObject())
        UIGlobal::ShowDrawnObjectInfoWindow(drawnObjectIcon->DrawnObj());
}

void Card::ShowPurchaseConfirmation() {
    UISystem::Instance().ShowUI(MakeShared<PurchaseConfirmationDefinition>(chestIndex));
}

void Card::ClickADBtn() {
    // Asked again because the answer may have changed since the button was drawn; if so, only the
    // button goes and the countdown runs on.
    if (!AdManager::Instance().CanShowAD_Normal())
        return hud::Show(adBtnContainer, false);
    const Shared<VictoryChestVO> chest = Slot(); // the slot as it is now, whatever happens to the card meanwhile
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_AD>(
        Wording::Term("Script/RV_VictoryChestSpeed_GetDialog_Header"),
        Wording::Term("Script/RV_EventChestSpeed_GetDialog_Body"), ADTag::ChestRoom, false, kAdKey, true,
        [chest] {
            // Raises no event; the card shows the shorter time, or the ready look, when its Update
            // next reads the slot.
            VictoryChestManager::SpeedUpByAnHour(chest);
            AdManager::Instance().AfterAdvertClosed([] {
                Toast::Instance().ShowTip("-1" + ScriptLocalization::Get("UI/Time/Hour"), InfoTextColorID::Blue);
            });
        },
        nullptr));
}

void Card::Update() {
    if (!Time::SecondPassed(timer))
        return;
    // Read by index again on each tick, because DeleteChestsInventory replaces the slot objects.
    victoryChestVO = Slot();
    if (!victoryChestVO->IsUnlocking())
        return;
    if (victoryChestVO->IsReady()) {
        // The collect button shows only in the ready look, so it tells whether that look has been
        // applied. Without this test the event would be raised on every tick, and each time all
        // the cards would be set up anew.
        if (!buttonCollect->IsActive()) {
            Show(Look::Ready);
            VictoryChestManager::ChestIsNowReady(); // the other cards may start theirs now
        }
        return;
    }
    WriteTimeRemaining(labelProgressBar, victoryChestVO);
    slider_progress->SetValue(static_cast<float>(victoryChestVO->GetRemainingTimePercentage()));
}

// --- The purchase popup ---

void Popup::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("labelName", labelName);
    fields.Add("labelReadyIn", labelReadyIn);
    fields.Add("labelProgress", labelProgress);
    fields.Add("labelOpenNow", labelOpenNow);
    fields.Add("labelGemCost", labelGemCost);
    fields.Add("labelOtherUnlockInProgress", labelOtherUnlockInProgress);
    fields.Add("gem", gem);
    fields.Add("buttonBuy", buttonBuy);
    fields.Add("buttonCollect", buttonCollect);
    fields.Add("progressBarUnlocking", progressBarUnlocking);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("slider", slider);
    fields.Handler("ButtonPressed", this, &Popup::ButtonPressed);
}

Routine Popup::OnShowUI() {
    if (const auto data = DataAs<PurchaseConfirmationDefinition>()) {
        // Must be set before SetChest, which reads the slot by it. Without its definition the
        // popup opens undressed.
        _chestIndex = data->ChestId;
        SetChest();
        hud::WriteTerm(buttonCollect->Object()->FindDescendant("Label")->GetComponent<engine::Text>(),
                       "Script/Chest_Room_Collect");
    }
    co_await UIPanelBase::OnShowUI();
}

Shared<VictoryChestVO> Popup::Slot() const {
    return SlotAt(_chestIndex);
}

// Knows three looks and none for an empty slot, for which SetChest returns before it gets here.
void Popup::Show(Look look) {
    const Shared<VictoryChestVO> slot = Slot();
    const VictoryChestVO& chest = *slot;
    hud::Show(gem, look != Look::Ready);
    hud::Show(labelOpenNow, look != Look::Ready);
    hud::Show(labelOtherUnlockInProgress, look == Look::Locked);
    hud::Show(buttonBuy, look != Look::Ready);
    hud::Show(buttonCollect->Object(), look == Look::Ready);
    hud::Show(progressBarUnlocking, look == Look::Unlocking);
    hud::Show(labelReadyIn->Object(), look != Look::Locked);
    switch (look) {
    case Look::Locked:
        slider->SetValue(0);
        WriteDuration(labelProgress, chest);
        labelGemCost->SetText(std::to_string(GemCostOf(chest)));
        break;
    case Look::Unlocking:
        // The slider is not set here; Update moves it on its next tick.
        WriteTimeRemaining(labelProgress, slot);
        labelGemCost->SetText(std::to_string(GemCostOf(chest)));
        timer = 1;
        break;
    case Look::Ready:
        slider->SetValue(1);
        hud::WriteTerm(labelReadyIn, kReadyTerm);
        hud::WriteTerm(labelProgress, kReadyTerm);
        break;
    }
}

void Popup::SetChest() {
    const Shared<VictoryChestVO> chest = Slot();
    switch (chest->GetState()) {
    case VictoryChestState::Locked: Show(Look::Locked); break;
    case VictoryChestState::Unlocking: Show(Look::Unlocking); break;
    case VictoryChestState::Ready: Show(Look::Ready); break;
    case VictoryChestState::Empty: return;
    }
    // Created within the call, unlike the card's icon, so no check for a destroyed popup is needed
    // afterwards.
    if (const Ref<DrawnObject> icon = DrawnObject::CreateIcon_ForUI(chest->m_chestPrefabName, drawnObjectIcon, true))
        GameTween::PunchScale(icon, "Punch Chest", 1.5f, 0.25f);
    if (const Shared<MatchObjectDefinition> definition = DefinitionOf(*chest))
        hud::WriteName(labelName, definition);
}

void Popup::ButtonPressed() {
    // Lets one purchase or collection through: a second press while the popup closes must not pay
    // or collect again.
    if (m_done || IsHiding)
        return;
    const Shared<VictoryChestVO> chest = Slot();
    // The state is read at the press, so a chest that became ready while the popup was open takes
    // the collecting branch even if the price still shows.
    switch (chest->GetState()) {
    case VictoryChestState::Locked:
    case VictoryChestState::Unlocking: {
        // Closed before the price is checked, so the popup also goes away when the player has too
        // few gems.
        Hide();
        const int cost = GemCostOf(*chest);
        // Checked ahead of Collect, because GiveOut charges and hands out without asking whether
        // the gems suffice.
        if (!Currencies::CanAfford(CurrencyID::Premium, cost))
            return Currencies::ShowNotEnoughPremiumCurrency();
        m_done = true;
        Play(AudioManager::SFX_VictoryChest_UnlockNow);
        Collect(cost);
        break;
    }
    case VictoryChestState::Ready:
        m_done = true;
        Collect();
        break;
    case VictoryChestState::Empty: break;
    }
}

void Popup::Collect(int gems) {
    // Comes first, while the slot still holds the chest. It passes true for a ready chest as well,
    // so a collection from the popup makes no collecting sound.
    GiveOut(*Slot(), _chestIndex, true, gems);
    // Closes the room wherever the player is, while a card closes it only in a home area.
    if (const Ref<Room> room = UISystem::Instance().TryGetUI<Room>(Room::kName))
        room->Hide();
    Hide();
    Component_NGUI_LevelLootWorldButton::ShowIfHidden();
}

void Popup::Hide() {
    // A purchase calls this twice, from ButtonPressed and from Collect; the test keeps a popup
    // that is already closing from being hidden again.
    if (!IsHiding)
        UISystem::Instance().HideUI(Ref<UIBase>(this));
}

void Popup::Update() {
    if (!Time::SecondPassed(timer))
        return;
    const Shared<VictoryChestVO> chest = Slot();
    if (!chest->IsUnlocking())
        return;
    if (chest->IsReady()) {
        // Runs on each tick while the chest stays ready. Unlike the card's Update it needs no
        // guard, as it raises no event and only writes the same look again.
        Show(Look::Ready);
        return;
    }
    WriteTimeRemaining(labelProgress, chest);
    // Runs a hundredth ahead of the card's bar: with a quarter of the time gone the card shows
    // 0.25 and the popup 0.26.
    slider->SetValue(static_cast<float>(chest->GetRemainingTimePercentage() + 0.01));
}
