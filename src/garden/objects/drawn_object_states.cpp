/*
 * Drives a board object through its states, frame by frame. Update picks a handler from
 * _matchState, then runs the timers, and puts the object to sleep once it rests with no timer
 * going. State changes here go through SetMatchState, which wakes the object again, so a handler
 * that switches state leaves the new state's work to the next Update. Death takes two steps: a
 * request that moves to Dying, then removal with possible loot. The predicates in the second half
 * list which states allow ageing, dying, tapping, selecting, selling, harvesting and saving.
 */
#include "garden/objects/drawn_object.h"

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "data/taps/component_on_tap_behavior.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/currency_id.h"
#include "engine/canvas/slider.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_system.h"

using enum MatchStateID;

namespace {

constexpr float kFlyToUIRatioPer60thSecond = 0.28f;
constexpr float kSortingRatioPerSecond = 8;
constexpr float kExchangeSeconds = 1;

bool IsGoing(const std::optional<Timer>& timer) {
    return timer && timer->Going();
}

// True when the timer exists and has run out.
bool CountDown(std::optional<Timer>& timer) {
    // Asking also advances the timer by this frame, so its place in a condition matters: after a
    // false operand of && the timer stands still, and asking twice in one frame would count the
    // frame twice.
    if (timer)
        timer->Update(Time::Delta());
    return timer && timer->Done();
}

} // namespace

bool DrawnObject::IsIn(std::initializer_list<MatchStateID> states) const {
    return std::ranges::find(states, _matchState) != states.end();
}

void DrawnObject::SetMatchState(MatchStateID value) {
    // Any way out of the exchange drops its bar here, so a cancelled exchange needs no cleanup of
    // its own.
    if (_matchState == ExChange)
        DetachProgressBar();
    _matchState = value;
    // An object is saved while it only shows for the one flight that asked for it, and not after its next state.
    m_savedWhileDrawOnly = m_savedWhileDrawOnly && value == DrawOnly;
    NoteSavedChange();
    // Update may have put a resting object to sleep, and the new state needs its handler to run.
    WakeUp();
}

void DrawnObject::TrySwitchToSwooping() {
    if (Idle() || _matchState == PostSwoopStillSelected)
        SetMatchState(SwoopingToCell);
}

void DrawnObject::Update() {
    // Without a Game instance the object still updates; with one, it waits until there is a level.
    if ((Game::Instance() && !CurrentLevel()) || Game::IsSimulationPaused())
        return;

    // Kept from before the handler runs, so the sleep test below can tell whether the handler or a
    // timer moved the object to another state.
    const MatchStateID state = _matchState;
    // The flag is read before Update_FirstIdle sets it, so the first idle frame does not count as
    // resting and sleep can come on a later one at the earliest.
    const bool isResting = state == PostSwoopStillSelected || state == Icon || (Idle() && m_didFirstIdleUpdate);
    switch (state) {
    case MatchStateID::Idle: Update_FirstIdle(); break;
    case SwoopingToCell: Update_SwoopToCell(); break;
    case SwoopingToOffGridLocation: Update_SwoopToOffGridLocation(); break;
    case FlyingToUI: Update_FlyingToUI(); break;
    case Dying: UpdateDying(); break;
    case ExChange: UpdateExchangeLootMeter(); break;
    case Sorting: UpdateSorting(); break;
    case Matching:
        // The flag is raised as it is tested, so further frames in Matching do not start the
        // routine a second time.
        if (!std::exchange(Extras()._matchingRunning, true))
            RunUpdate_MatchingAsync();
        break;
    default: break;
    }
    if (!IsOnlyAPicture())
        UpdateLifetimeAndTimers();

    // Only after the timers: one that had run out while the object was busy has just been wound again.
    if (isResting && _matchState == state && !HasActiveTimers())
        Sleep();
}

void DrawnObject::LateUpdate() {
    if (IsOnlyAPicture())
        return;
    UpdateZ();
    LastPosition = Object()->Position();
}

void DrawnObject::Update_FirstIdle() {
    if (std::exchange(m_didFirstIdleUpdate, true))
        return;
    UpdateZ(true);
    DieIfLoadedEmptied();
    TryChainReactionMatch();
}

void DrawnObject::DieIfLoadedEmptied() {
    const auto& taps = Definition ? Definition->TapBehavior : nullptr;
    // Concerns an object that came out of a save with its taps already spent, where no further tap
    // would come to trigger the death. Remaining taps or a drop count in its loot keep it alive.
    if (!LoadedFromSave || IsTemporary || !taps || !taps->DieOnTap || HasTapsAvailable() || HasDropCountInLoot())
        return;
    if (!GetComponent<Component_OnTapBehavior>())
        TrySetToSetToDying(DeathReasonID::Tapped);
}

void DrawnObject::UpdateLifetimeAndTimers() {
    if (IsTemporary || !Definition)
        return;
    if (m_extra)
        CountDown(m_extra->m_harvestTimeoutTimer);
    // The countdown comes first, so it runs while the object is busy; if it ends then, the tap
    // waits for the next idle frame.
    if (CountDown(m_autoTapTimer) && Idle()) {
        TriggerTapBehavior();
        // Looked at after the tap, so the tap that uses up the last charge also removes the timer,
        // which then no longer keeps the object awake.
        if (m_tapsLeft < 1)
            m_autoTapTimer = std::nullopt;
        else
            m_autoTapTimer->Reset();
    }
    if (CountDown(m_tapRechargeTimer)) {
        TryReplenishTap();
        m_tapRechargeTimer->Reset();
    }
    // Here the state test comes first, so lifetime pauses while the object is carried, fogged or
    // otherwise exempt. Reserved objects do age, but the death request refuses them; the expired
    // timer then asks again on later frames until the reservation ends.
    if (Definition->DiesAfterTimeout() && CanLoseLifetimeRightNow() && CountDown(m_deathTimer))
        TrySetToSetToDying(DeathReasonID::LifeTimedOut);
}

void DrawnObject::Application_UnSuspended(double secondsAway) {
    for (const Ref<DrawnObject>& object : GetAllDrawnObjects()) {
        const auto& taps = object->Definition ? object->Definition->TapBehavior : nullptr;
        // Time spent away is credited to tap recharging alone; lifetime and auto-tap timers do not
        // move on for it.
        if (object->m_tapRechargeTimer && !object->IsTemporary && taps && taps->RechargesTaps)
            object->m_tapRechargeTimer->TakeOffTimeAway(secondsAway);
    }
}

bool DrawnObject::HasActiveTimers() const {
    // The exchange and fly-to-UI clocks are left out because those states do not count as resting,
    // so Update does not consider sleep in them.
    return IsGoing(m_deathTimer) || IsGoing(m_tapRechargeTimer) || IsGoing(m_autoTapTimer) ||
           IsGoing(ExtrasOrNone().m_harvestTimeoutTimer);
}

bool DrawnObject::TrySetToSetToDying(DeathReasonID deathReason, bool instakillOverride, float timeToShrinkAndDie) {
    // Dying is among the refused states, so a second request can neither replace the first death
    // reason nor restart the shrinking. On false nothing has changed.
    if (!CanDieFromTimeoutRightNow())
        return false;
    SetMatchState(Dying);
    m_deathReason = deathReason;
    if (s_dropTargetMostRecentTarget == this)
        HideDropTargetHighlightAndInfo();
    m_instakillOverride |= instakillOverride;
    // No timer or animation is needed: UpdateDying finishes an instant death on its next run.
    if (m_instakillOverride || Definition->InstaDeathOnDie)
        return true;
    // Reuses the lifetime timer for the shrinking. CanLoseLifetimeRightNow is false in Dying, so
    // UpdateDying alone counts it down and a frame is not counted twice.
    m_deathTimer = Timer(timeToShrinkAndDie);
    ObjectAnim::PlayDieFromTimeout(this);
    return true;
}

void DrawnObject::UpdateDying() {
    if (m_instakillOverride || Definition->InstaDeathOnDie || CountDown(m_deathTimer))
        TriggerDeathLootTableAndKillMe();
}

void DrawnObject::TriggerDeathLootTableAndKillMe() {
    const DeathReasonID reason = m_deathReason;
    if (reason == DeathReasonID::LifeTimedOut)
        GameActionHandler::RegisterAction(GameActionTypeID::DieFromTimeout, this);

    // Taken before the object is destroyed, because the loot has to appear where it stood.
    const Vector2 position = Position2D();
    DestroyDrawnObject(reason);

    // Other reasons leave nothing behind; an object that flew to the UI dies with ReachedTarget
    // and so drops no loot.
    const bool wasUsedUp = reason == DeathReasonID::LifeTimedOut || reason == DeathReasonID::HarvestedAway ||
                           reason == DeathReasonID::Tapped;
    const auto loot = Definition->DeathLootTable();
    if (!wasUsedUp || !loot)
        return;
    CreateAtPointAndSwoopToFreeCell(loot->DropPrefab(), position);
    AudioManager::Instance()->PlayAt(AudioManager::SFX_ObjectGrowsOrMiscAppears, position);
}

void DrawnObject::TryFlyToUIAtScreenLocation(const Ref<SceneObject>& uiTarget, std::function<void()> hitUICallback,
                                             CurrencyID) {
    // The state check lives in this wrapper alone. The variant below skips it, which lets a
    // DrawOnly object fly although this test would refuse it.
    if (CanDieFromTimeoutRightNow())
        TryFlyToUIAtScreenLocationByDrawnOnly(uiTarget, std::move(hitUICallback));
}

void DrawnObject::TryFlyToUIAtScreenLocationByDrawnOnly(const Ref<SceneObject>& uiTarget,
                                                        std::function<void()> hitUICallback) {
    Extra& extra = Extras();
    extra.m_uiTarget = uiTarget;
    extra.m_hitUICallback = std::move(hitUICallback);
    extra.m_flyToUITimer = 0;
    RemoveSelectionVisuals();
    SetMatchState(FlyingToUI);
}

void DrawnObject::Update_FlyingToUI() {
    Extra& extra = Extras();
    extra.m_flyToUITimer += Time::Delta();
    // With nowhere to fly to, it has arrived.
    const Vector2 target = extra.m_uiTarget ? Vector2(UISystem::GetWorldPositionOfGUI(extra.m_uiTarget)) : Position2D();
    const Glide glide = GlideTo(target, kFlyToUIRatioPer60thSecond, k_SwoopDistanceTolerance);
    // The time limit ends the flight even if the target keeps moving out of reach; the callback
    // and death below follow either way.
    if (!glide.arrives && extra.m_flyToUITimer < k_FlyToUIMaxDuration) {
        MoveRootPosition(glide.step);
        return;
    }
    // Emptied before it is called, so the callback runs at most once per flight.
    if (const auto callback = std::exchange(extra.m_hitUICallback, nullptr))
        callback();
    TrySetToSetToDying(DeathReasonID::ReachedTarget, true);
}

void DrawnObject::TryExchangeLootMeter() {
    if (!Idle() || !IsCanExChange() || HasProgressMeter() || HasUsers())
        return;
    SetMatchState(ExChange);
    Extras().m_meterTimeout = Timer(kExchangeSeconds);
    AttachProgressBar("WorldUI_Slider_Exchange");
    Extras().exchangeParticles = Instantiate("ParticleRoot_Exchange", m_root);
}

void DrawnObject::UpdateExchangeLootMeter() {
    if (!m_meter || !ExtrasOrNone().m_meterTimeout)
        return;
    std::optional<Timer>& timeout = Extras().m_meterTimeout;
    // The exchange lasts only while the mover still names this object as the one held down;
    // otherwise it returns to idle, and the next attempt starts with a fresh timer.
    if (MasterObjectMover::Instance().m_downExhangeLootObject != this) {
        SetMatchState(MatchStateID::Idle);
        return;
    }
    if (m_meter->slider_Progress)
        m_meter->slider_Progress->SetValue(timeout->PercentElapsed());
    if (!CountDown(timeout))
        return;
    // Success does not pass through SetMatchState here, so the bar is taken off by hand. The orb
    // is built from this object and must exist before the object is destroyed.
    DetachProgressBar();
    MasterObjectMover::Instance().TrySelectObject(LootOrb::CreateFromInstance(this));
    MasterObjectMover::Instance().CancelTap(); // or letting go would burst the orb again
    DestroyDrawnObject_Immediate();
}

void DrawnObject::UpdateSorting() {
    if (!autoSortAnchorCellTarget || !m_targetMetaCell) {
        SetMatchState(MatchStateID::Idle);
        return;
    }
    const Vector2 target = m_targetMetaCell->Anchor()->Center();
    // Covers a share of the remaining distance: at 60 frames a second 8/60, about 13%, so 90 units
    // away it moves 12, then about 10.4 from the 78 left.
    SetRootPosition(engine::Lerp(Position2D(), target, Time::Delta() * kSortingRatioPerSecond));
    // Steps that shrink with the distance would creep towards the target, so within the tolerance
    // it snaps to the exact centre and goes idle.
    if (engine::Distance(Position2D(), target) < k_SwoopDistanceTolerance) {
        SetRootPosition(target);
        SetMatchState(MatchStateID::Idle);
    }
}

// Read from the fog's grid at the footprint's lower left, its anchor's index, which a save asks of every object.
bool DrawnObject::InFog() const {
    return InFogOf(Board::Instance().Get());
}

bool DrawnObject::InFogOf(const Board* board) const {
    const MetaCell* meta = m_metaCell.Get();
    // An object without a cell counts as clear of fog, and so does one asked about a null board.
    if (!meta || !meta->HasCell())
        return false;
    return board && board->m_fogMap->FoggedAt(meta->m_xCellIndexLowerLeft, meta->m_yCellIndexLowerLeft);
}

bool DrawnObject::CanLoseLifetimeRightNow() const {
    if (IsIn({BeingCarried, Matching, FlyingToUI, Dying, Death, Icon, Keyhole, DrawOnly}) || Dead() || InFog())
        return false;
    // In the score puzzle area, objects keep their lifetime unless they are of the UI kind.
    // Definition must be set there; UpdateLifetimeAndTimers checks it beforehand.
    return !Game::InAnEventArea_Type2_ScorePuzzle() || Definition->IsUIKindOfObject;
}

bool DrawnObject::CanDieFromTimeoutRightNow() const {
    // Despite the name this gates every reason given to TrySetToSetToDying, so adding a state here
    // also blocks deaths by tapping or reaching a target.
    return !IsIn({BeingCarried, ReservedForMatch, ReservedByEnemy, Matching, Dying, Death, Icon, Keyhole, DrawOnly});
}

bool DrawnObject::CanSpawnObjectsRightNow() const {
    return CanDieFromTimeoutRightNow() && !IsFlyingToUI() && !Dead() && !InFog();
}

bool DrawnObject::BeingIsAttackable() const {
    return Idle() || IsIn({SwoopingToCell, SwoopingToOffGridLocation, PostSwoopStillSelected});
}

bool DrawnObject::IsInAKillableState() const {
    // Looser than CanDieFromTimeoutRightNow: ReservedByEnemy, Dying and Keyhole pass here.
    return !IsIn({BeingCarried, ReservedForMatch, Matching, Death, Icon, DrawOnly});
}

bool DrawnObject::InTappableState() const {
    return !IsIn({BeingCarried, FlyingToUI, Dying, Death, Icon, DrawOnly});
}

bool DrawnObject::IsInASelectableState(bool) const {
    // A missing definition does not prevent selection, whereas dragging requires one. The bool
    // argument is ignored.
    if ((Definition && !Definition->Selectable) || InFog() || didDestroyComponent)
        return false;
    return InTappableState() && !IsIn({ReservedForMatch, ReservedByEnemy, Matching}) &&
           !GetComponent<Component_FilledWithDeath>() && !GetComponent<Component_KeyObject>();
}

bool DrawnObject::IsInADraggableState() const {
    if (!Definition || !Definition->Draggable || Definition->PrefabName == object_names::kDailyChestPlinth)
        return false;
    return !IsOnStickyCell() && IsInASelectableState();
}

bool DrawnObject::IsOnStickyCell() const {
    return m_metaCell && m_metaCell->Anchor() && m_metaCell->Anchor()->IsSticky;
}

bool DrawnObject::IsInASellableState(bool ignoreSellable) const {
    if (!Verify() || !m_root->IsActive() || Game::InAnEventArea_Type2_ScorePuzzle())
        return false;
    if (IsIn({BeingCarried, ReservedForMatch, Matching, Dying, Death, Icon, DrawOnly}))
        return false;
    // ignoreSellable overrides the definition's answer, not the state and area checks above.
    // Objects without a definition, and those with a placeholder or undownloaded prefix, can be
    // sold regardless of that answer.
    return ignoreSellable || !Definition || Definition->GetIsSellable(Game::InAnEventArea()) ||
           Definition->PrefabName.starts_with(object_names::kPlaceholderPrefix) ||
           Definition->PrefabName.starts_with(object_names::kUndownloadedPrefix);
}

bool DrawnObject::Harvest_IsAvailable(AutonomyLevelID autonomyLevel) const {
    if (!AvailableForGeneralUse() || !Definition->HarvestLoot())
        return false;
    const bool autonomous = autonomyLevel == AutonomyLevelID::Autonomous;
    // This limit and the next bind autonomous harvesting alone; a directed harvest may go ahead.
    if (autonomous && Definition->HarvestRequiresDeadLand && !Board::Instance()->HasDeadCells())
        return false;
    if (autonomous && Definition->PreventHomeAutonomyHarvest && (Game::InAHomeArea() || Game::InAnEventArea()))
        return false;
    const Extra& extra = ExtrasOrNone();
    if (!HarvestSlotsAvailable(autonomyLevel) || IsGoing(extra.m_harvestTimeoutTimer))
        return false;
    // Present harvesters are weighed against the charges: with 2 charges and 1 harvester an
    // autonomous one may join (1 < 2), with 2 it may not. A directed harvest is checked only when
    // nobody is harvesting, and then needs at least one charge.
    if (Definition->HarvestIsExhaustible() && (autonomous || extra.m_harvesters.empty()))
        return engine::CountOf(extra.m_harvesters) < m_harvestChargesLeft;
    return true;
}

bool DrawnObject::HasActionsAvailable(AutonomyLevelID forAutonomyLevel) const {
    if (!Definition)
        return false;
    return (Definition->DragonBreakable && AvailableForGeneralUse()) || Harvest_IsAvailable(forAutonomyLevel) ||
           Build_IsAvailable();
}

bool DrawnObject::ShouldSave() const {
    if (!Verify() || IsIn({BeingCarried, Icon}) || (_matchState == DrawOnly && !m_savedWhileDrawOnly))
        return false;
    // A dying object is normally left out of the save, but an unsummoned monster is still kept
    // while it dies.
    const bool isGoingHome = IsAMonster() && m_deathReason == DeathReasonID::UnSummoned;
    return (!IsDying() || isGoingHome) && Definition && Definition->Saves;
}

bool DrawnObject::CanBringHome() const {
    return !IsDying() && !IsOnlyAPicture() && Definition->CanTakeHome;
}
