/*
 * Keeps a ship's quest mark, tap area and progress popup in step with the trade pass and the daily
 * quest. For a ship that is not an icon, OnStarted begins making the popup and starts a loop that
 * runs UpdateLogicAsync, with half a second between passes. Neither is awaited, so the passes do
 * nothing until the popup is there. The popup is created under the scene's interface and not under
 * the ship, so the ship has to hide and destroy it itself.
 */
#include "fx/components/component_daily_quest_ship.h"

#include "data/definitions/prefab_db.h"
#include "engine/physics/collider.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "game/quests/daily_quest_manager.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/objects/drawn_object.h"
#include "progress/ship_quest/component_daily_quest_progress.h"

REGISTER_COMPONENT(Component_DailyQuest_Ship);

namespace {

constexpr int kSlotsOfThePass = 14;
constexpr float kSecondsBetweenUpdates = 0.5f;
constexpr float kPopupScale = 1.7f;
constexpr float kPopupHeight = 1.8f;

VuziShipBattlePassManager& TradePass() {
    return VuziShipBattlePassManager::Instance();
}

bool HasQuest() {
    return Game::Instance() && Game::Instance()->DailyQuestManager_ && Game::Instance()->DailyQuestManager_->HasQuest();
}

} // namespace

void Component_DailyQuest_Ship::Describe(Fields& fields) {
    fields.Add("newQuestIndicator", newQuestIndicator);
    fields.Add("drawnObject", drawnObject);
    fields.Add("shipRenderer", shipRenderer);
    fields.Add("shipCollider", shipCollider);
    fields.Add("upOffset", upOffset);
    fields.Add("upSize", upSize);
    fields.Add("downOffset", downOffset);
    fields.Add("downSize", downSize);
}

void Component_DailyQuest_Ship::OnCreated() {
    // At first the ship takes taps only if there is a quest; OnStarted later turns the collider on
    // for any ship that is not an icon.
    shipCollider->SetEnabled(HasQuest());
    SetQuestIndicator();
}

void Component_DailyQuest_Ship::OnStarted() {
    if (drawnObject->IsIcon)
        return;
    shipRenderer->SetActive(true);
    shipCollider->SetEnabled(true);
    if (!progressPopup && TradePass().isInitSuccess)
        CreatePopup();
    RunAsync();
}

void Component_DailyQuest_Ship::OnDisabled() {
    if (progressPopup)
        progressPopup->Object()->SetActive(false);
}

void Component_DailyQuest_Ship::OnDestroyed() {
    if (progressPopup)
        Destroy(progressPopup->Object());
}

// One flag picks both the mark and the tap area, so the two change together.
void Component_DailyQuest_Ship::SetQuestIndicator() {
    const bool isNew = TradePass().battlePassData.isnewQuestIndicator;
    if (newQuestIndicator)
        newQuestIndicator->SetActive(isNew);
    if (shipCollider) {
        shipCollider->SetSize(isNew ? upSize : downSize);
        shipCollider->SetOffset(isNew ? upOffset : downOffset);
    }
}

Task<> Component_DailyQuest_Ship::CreatePopup() {
    if (!SceneUIController::Exists())
        co_return;
    const Ref<SceneObject> popup = co_await PrefabDB::InstantiatePrefabAsync("WorldUI_DailyQuest_Progress",
                                                                             SceneUIController::Instance()->Object());
    // The ship may go while the prefab is made. OnDestroyed had no popup to remove then, so the
    // new one is destroyed here.
    if (IsDestroyed() || !popup) {
        Destroy(popup);
        co_return;
    }
    popup->SetLocalScale(kPopupScale * Component_ProgressMeter::k_OverlaytoWorldProgressMeterScale);
    popup->SetPosition({drawnObject->X(), drawnObject->Y() + kPopupHeight, 0});
    // Hidden until UpdateLogicAsync decides to show it; that pass then sees a change from hidden
    // to shown and loads the item's icon.
    popup->SetActive(false);
    progressPopup = popup->GetComponent<Component_DailyQuest_Progress>();
}

Task<> Component_DailyQuest_Ship::RunAsync() {
    // Tested again after each wait, so a ship destroyed in the meantime starts no further pass.
    while (!IsDestroyed()) {
        co_await UpdateLogicAsync();
        co_await WaitSeconds(kSecondsBetweenUpdates);
    }
}

// The first ship in the list is the one that stays, and any other counts as a duplicate. No list,
// or an empty one, means no duplicate.
bool Component_DailyQuest_Ship::IsADuplicate() const {
    const DrawnObjects* ships = DrawnObject::GetDefObject("Vuzi_Ship");
    return ships && !ships->empty() && ships->front() != drawnObject;
}

Task<> Component_DailyQuest_Ship::UpdateLogicAsync() {
    if (!progressPopup)
        co_return;
    // The flag is set on the first pass that has a popup, so the search is made once per ship.
    if (!std::exchange(checkedForDupes, true) && IsADuplicate()) {
        drawnObject->DestroyDrawnObject(DeathReasonID::Error);
        co_return;
    }
    if (!shipRenderer->IsActive() || !HasQuest())
        co_return;

    // Held as a shared pointer so that the manager stays alive across the wait for the icon below.
    const Shared<DailyQuestManager> quests = Game::Instance()->DailyQuestManager_;
    const auto pass = TradePass().battlePassData;
    // Three things hide the popup: all 14 slots unlocked, a pass that is not allowed, or a new
    // quest still waiting, for which the mark stands instead.
    const bool show = pass.unLockCount != kSlotsOfThePass && TradePass().isAllowed() && !pass.isnewQuestIndicator;
    const bool wasShown = progressPopup->Object()->IsActive();
    progressPopup->Object()->SetActive(show);
    // The icon is set only on the change from hidden to shown, not on every pass.
    if (show && !wasShown)
        co_await progressPopup->SetItemIcon(quests->GetRequestItemPrefab());
    // The popup may have been destroyed during the wait, so it is tested again before use.
    if (!show || !progressPopup)
        co_return;
    progressPopup->ToggleGiveButton(true);
    // The count is read from the pass again, since the copy taken above may be out of date after
    // the wait.
    progressPopup->SetProgress(TradePass().battlePassData.lastUnlockCount, quests->GetRequestItemCount());
}
