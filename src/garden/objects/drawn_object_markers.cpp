/*
 * Adds and removes what an object wears or sets off besides its own picture: locks, arrows,
 * labels, meters, the look of dead land, and the points, drops and dialogs of its creation.
 * AddCreationMarkers runs the creation steps, and several of them check for their own earlier
 * result so that a repeat adds nothing twice. Locks and arrows live in an extras block made on
 * demand, which the removers test for before touching. Dragon power is one static total, and a
 * flag on each object tells whether its share is in it. When land heals, TryRemoveDeathComponents
 * clears the dead state before it restores arrows and starts tutorials.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/shop_bookkeeping.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_object_label.h"
#include "fx/components/component_progress_meter.h"
#include "fx/tween/game_tween.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/extras/charge_visualizers.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/objects/object_anim.h"
#include "platform/assets/asset_loader_service.h"
#include "progress/achievements/google_achievement_manager.h"
#include "progress/goals/game_action_handler.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/floating_text.h"
#include "ui/widgets/dragon_book_pip.h"

namespace {

constexpr float kDragonPowerTextDelay = 4;
constexpr float kCreationDialogDelay = 2.5f;
constexpr double kSecondsBetweenPowerReports = 3;
constexpr float kTapArrowZ = -2;

// The life that the main output of a chain reaction brings, from the second merge of the chain on.
struct ComboEssence {
    const char* particle;
    RangeI count;
};
// Ordered by chain depth, as TryCreateChainBonusEssence picks the row by position; the last row
// also serves all deeper chains.
constexpr ComboEssence kComboEssence[] = {
    {"Life_Particle_1_Root", {2, 5}},
    {"Life_Particle_1_Root", {6, 9}},
    {"Life_Particle_2_Root", {1, 1}},
    {"Life_Particle_2_Root", {2, 3}},
};

// The tutorials that start when an object comes back to life.
struct RevivalTutorial {
    const char* object;
    const char* tutorial;
};
// Both coins name the same tutorial and so share one saved key: whichever revives first uses it up
// for the other.
constexpr RevivalTutorial kRevivalTutorials[] = {
    {"Guide_Elf_Treant_Nest_Tutorial", "tap_egg_nests"},
    {"Magic_Coin_1_Root", "tap_coin"},
    {"Magic_Coin_2_Root", "tap_coin"},
};

Ref<SceneObject> CreateAt(std::string_view name, Vector3 position) {
    return Globals::CreateFromPrefabAt(name, position.x, position.y, position.z);
}

// Takes the field itself by reference, so the owner's pointer is cleared too. A null marker is
// fine.
void Discard(Ref<SceneObject>& marker) {
    if (marker) {
        marker->SetParent(nullptr);
        Destroy(marker);
    }
    marker = nullptr;
}

bool IsWinObject(const DrawnObject& obj) {
    const auto level = DrawnObject::CurrentLevel();
    return level && level->Data && level->Data->LevelCompletion_PrefabName == obj.Definition->PrefabName;
}

Task<> ShowDragonPowerLater(Ref<DrawnObject> owner) {
    co_await WaitSeconds(kDragonPowerTextDelay);
    // The owner may have been merged or destroyed during the wait.
    if (owner)
        FloatingText::CreateDragonPowerUp(owner);
}

Task<> ShowDialogLater(Ref<DrawnObject> owner, std::string dialogID) {
    co_await WaitSeconds(kCreationDialogDelay);
    if (owner)
        UISystem::Instance().TryShowTipActionWithoutUI(true, [dialogID] { TomeTip::ShowDialog(dialogID); });
}

} // namespace

void DrawnObject::AddCreationMarkers() {
    TryInitTapVisualizer();
    TryGiveCreationPoints();
    TryCreateChainBonusEssence();
    TryAddLock();
    TryAddTapArrow();
    TryAddWinObjectParticles();
    TryShowCreationDialog();
    TryTrackNewDragonPower();
    RefreshNeedEnergyTag();
}

// Asked both when power is added and when it is taken away, so the answer must stay the same in
// between or the total drifts.
bool DrawnObject::ShouldCountDragonPower() const {
    return !IsOnlyAPicture() && Definition && Definition->HasDragonPower();
}

void DrawnObject::TryTrackNewDragonPower() {
    // The flag is set before the other test, so one object counts at most once: with a power of 5,
    // two calls raise the total by 5, not 10.
    if (std::exchange(m_dragonPowerTalliedThisLoad, true) || !ShouldCountDragonPower())
        return;
    AddDragonPower(Definition->DragonPower);
    GoalManager::DragonPowerChanged();
    // Objects that come back with a save add to the total silently.
    if (!LoadedFromSave && Game::InAHomeArea())
        ThrowDragonPowerFloatingText();
}

void DrawnObject::ReduceDragonPower() {
    // Takes away only what was added before, and clears the flag so that the object could be
    // counted again later.
    if (!std::exchange(m_dragonPowerTalliedThisLoad, false) || !ShouldCountDragonPower())
        return;
    AddDragonPower(-Definition->DragonPower);
    GoalManager::DragonPowerChanged();
}

// The total changes in any area, but records, achievements and the storehouse follow it only in a
// home area.
void DrawnObject::AddDragonPower(int amount) {
    TotalDragonPower += amount;
    if (!Game::InAHomeArea())
        return;
    ReportDragonPowerRecord();
    GoogleAchievementManager::Instance().UpdateGoogleRank(TotalDragonPower);
    GoogleAchievementManager::Instance().UpdateGoogleAchievement_Power(TotalDragonPower);
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshSceneItemLockIcon();
    ElfStoreHouseManager::Instance().UpdatePower();
}

void DrawnObject::ReportDragonPowerRecord() {
    // Starts from the saved power, so that the total climbing again from zero during a load is not
    // taken for a new record. With 120 saved, a total of 100 is ignored and 125 counts.
    if (lastTrackTotalDragonPower < 1) {
        if (const auto stats = QzSaveLoad::LoadHomeStats(Level::LevelHomeID))
            lastTrackTotalDragonPower = stats->m_dragonPower;
    }
    if (TotalDragonPower <= std::max(0, lastTrackTotalDragonPower))
        return;
    lastTrackTotalDragonPower = TotalDragonPower;
    const auto now = engine::DateTimeOffset::UtcNow();
    // The record advances even when the report is held back. If 130 is reported at 0 seconds, 135
    // at 2 seconds is only remembered, and 140 at 4 seconds is reported.
    if ((now - lastTrackDate).TotalSeconds() > kSecondsBetweenPowerReports) {
        lastTrackDate = now;
        QzAnalyticsHelper::trackMainLine("power", TotalDragonPower);
    }
}

void DrawnObject::ThrowDragonPowerFloatingText() {
    if (DragonPowerHeadlineStyle == DragonPowerHeadlineStyleID::SpecificToEveryDragon)
        ShowDragonPowerLater(this);
}

// The running total is used only at home, once loading is over and the total is above zero. In all
// other cases the saved home stats answer, or 0 if there are none.
int DrawnObject::GetCampDragonPower() {
    const bool isCounted = Game::InAHomeArea() && Game::GameState != GameStateID::LoadingLevel && TotalDragonPower > 0;
    return isCounted ? TotalDragonPower : TryGetCampDragonPower_FromSavedHomeStats();
}

int DrawnObject::TryGetCampDragonPower_FromSavedHomeStats() {
    const auto home = LevelDataManager::Get(Level::LevelHomeID);
    return home && home->HomeStats ? home->HomeStats->m_dragonPower : 0;
}

// Sets the total directly, past AddDragonPower, so no record is reported and no achievement is
// updated.
void DrawnObject::CheatDragonPowerTo(int power) {
    TotalDragonPower = power;
    GoalManager::DragonPowerChanged();
}

bool DrawnObject::IsLockedStarterBundleObject() const {
    return HasCategory(CategoryID::StarterBundle_1) && !ShopSaveManager::DidPurchaseStarterPack;
}

// Purchases are looked up by the lower-case name: TimedBundleChest_A is asked for as
// timedbundlechest_a.
bool DrawnObject::IsLockedTimedBundleChest() const {
    const std::string& name = Definition->PrefabName;
    return name.starts_with("TimedBundleChest_") &&
           !ShopSaveManager::HasPurchasedTimedBundleChest(engine::ToLower(name));
}

// Any one of three reasons locks the object, but a tap that needs payment counts only in a home
// area. A lock already in place is kept.
void DrawnObject::TryAddLock() {
    const bool isLocked =
        IsLockedTimedBundleChest() || IsLockedStarterBundleObject() || (Game::InAHomeArea() && OnTapRequiresPayment());
    if (!isLocked || ExtrasOrNone().m_lock)
        return;
    const Ref<SceneObject> lock = CreateAt("Lock", DrawnCenter());
    if (!lock)
        return;
    Extras().m_lock = lock;
    if (_matchState == MatchStateID::BeingCarried) {
        // A carried object is not at its resting scale, so the lock is scaled by the same ratio
        // before it is attached. At a scale of 0.9 against a resting 1.2, the lock gets 0.75 of
        // its size.
        const float shrink = Object()->LocalScale().x / m_restingScale.x;
        lock->SetLocalScale(lock->LocalScale() * Vector3(shrink, shrink, 1));
    }
    lock->SetParent(Object());
    // The height comes from the drawn centre where the lock was created; only x and z are set to
    // fixed offsets.
    lock->SetLocalPosition({0.25f, lock->LocalPosition().y, -0.01f});
}

void DrawnObject::TryRemoveLock(bool playUnlockVFXandAudio) {
    if (!m_extra)
        return;
    Ref<SceneObject>& lock = m_extra->m_lock;
    // Must run before the lock is discarded, because the particles take their position from it.
    if (lock && playUnlockVFXandAudio) {
        AudioManager::Instance()->PlayAt(AudioManager::SFX_Unlock, Object());
        if (const auto particles = CreateAt("ParticleRoot_ChestUnlock", lock->Position()))
            particles->SetParent(m_localPositionAnimTarget);
    }
    Discard(lock);
}

// Gives back any earlier arrow first, so an object has one at most. When the pool has none to
// offer it returns false, and the object is left without an arrow.
bool DrawnObject::TakeTapArrow() {
    TryRemoveTapArrow();
    Ref<SceneObject> arrow = PreloadedSceneObjectPool::Get("TapArrow_Root", DrawnCenter());
    if (!arrow)
        return false;
    Extras().m_tapArrow = std::move(arrow);
    return true;
}

// Call only after TakeTapArrow has succeeded. The world height is converted into the parent's
// space: for an unrotated parent at height 3 with scale 2, a top at 5 becomes a local 1.
void DrawnObject::PlaceTapArrow(const Ref<SceneObject>& parent, float worldTop) {
    const Ref<SceneObject>& arrow = Extras().m_tapArrow;
    arrow->SetParent(parent);
    arrow->SetLocalPosition({0, parent->InverseTransformPoint({X(), worldTop, Z()}).y, kTapArrowZ});
}

bool DrawnObject::CanWearTapArrow() const {
    return !Dead() && !InFog() && _matchState != MatchStateID::BeingCarried;
}

void DrawnObject::TryAddTapArrow(bool showEvenIfItemTypeHadArrowBefore) {
    if (ExtrasOrNone().m_tapArrow || Game::InAnEventArea_Type2_ScorePuzzle() || !Definition->TapBehavior ||
        !HasTapsAvailable())
        return;
    const bool isNewToPlayer = Definition->ShowTapArrowBeforeFirstTap && !Definition->EverTapped;
    // TakeTapArrow stands last because it changes things; the arrow is fetched only when all the
    // other conditions hold.
    if ((showEvenIfItemTypeHadArrowBefore || isNewToPlayer) && CanWearTapArrow() && TakeTapArrow())
        PlaceTapArrow(m_localPositionAnimTarget, RendererTop());
}

// Without its highlights, which lie on the ground but may be wider than the object.
float DrawnObject::RendererTop() const {
    const auto sprites = m_localPositionAnimTarget->GetComponentsInChildren<engine::Sprite>();
    const auto rigs = m_localPositionAnimTarget->GetComponentsInChildren<engine::Rig>();
    return Globals::GetSpriteTotalBounds(sprites, {rigs.begin(), rigs.end()}).Max().y;
}

// Does not ask CanWearTapArrow, so it also works on dead, fogged or carried objects. The height
// comes from the colliders, not from the sprites, and the arrow is removed after continueTime.
void DrawnObject::AddArrowWithTimer(float continueTime) {
    if (!TakeTapArrow())
        return;
    const Ref<SceneObject> arrow = Extras().m_tapArrow;
    if (const auto caption = arrow->GetComponentInChildren<engine::Text>())
        caption->Object()->SetActive(false);
    PlaceTapArrow(m_localPositionAnimTarget, Globals::GetTotalColliderBounds(m_root).Max().y);
    engine::Tweens::DelayedCall(arrow, continueTime, Bind(this, &DrawnObject::TryRemoveTapArrow));
}

bool DrawnObject::TryAddDoubleTapArrow() {
    if (!CanWearTapArrow() || !TakeTapArrow())
        return false;
    // Hangs from the root rather than from the animated part, so it does not follow that part's
    // own movement.
    PlaceTapArrow(m_root, RendererTop());
    return true;
}

void DrawnObject::TryRemoveTapArrow() {
    if (m_extra)
        Discard(m_extra->m_tapArrow);
}

// An arrow that already exists is moved to the new target and its appearance is played again, so
// there is one per object.
void DrawnObject::AddGreenArrow(Vector2 target) {
    Ref<DrawnObject>& arrow = Extras().m_greenDownArrow;
    if (!arrow)
        arrow = CreateWithPreloadObject("GreenDownArrow_Root");
    if (!arrow)
        return;
    arrow->SetRootPosition(target);
    arrow->RestoreLocalScale();
    ObjectAnim::PlayGreenArrowAppear(arrow);
}

Routine DrawnObject::CheckDragonBookTutor() {
    co_await WaitFrame();
}

void DrawnObject::RemoveGreenArrow() {
    // The field is emptied before the arrow is destroyed, so nothing can reach a dying arrow
    // through it.
    const Ref<DrawnObject> arrow = m_extra ? std::exchange(m_extra->m_greenDownArrow, nullptr) : nullptr;
    if (!arrow)
        return;
    GameTween::StopTweensOn(arrow);
    // The test is on the owner, not the arrow: an owner that is not initialized drops its arrow at
    // once, without a death reason.
    if (m_initialized)
        arrow->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
    else
        arrow->DestroyDrawnObject_Immediate();
}

// An empty text removes the label, a new one changes the label in place, and only the first
// creates it. The change is noted for saving in each case.
void DrawnObject::SetLabel(const std::string& newLabel, bool isLocKey) {
    NoteSavedChange();
    if (newLabel.empty()) {
        if (const auto label = std::exchange(ObjectLabel, nullptr))
            label->Destroy();
    } else if (ObjectLabel) {
        ObjectLabel->SetLabel(newLabel, isLocKey);
    } else {
        ObjectLabel = Component_ObjectLabel::Create(this, newLabel, isLocKey);
    }
}

// Prefers the term to the finished text, because a label set by key can be translated anew.
void DrawnObject::SetLabelFrom(const Wording& words) {
    if (words.TermName().empty())
        SetLabel(words.Text());
    else
        SetLabel(words.TermName(), true);
}

Ref<Component_ProgressMeter> DrawnObject::AttachProgressBar(const std::string& barPrefabName,
                                                            bool searchForLabelToUpdate, float verticalOffset,
                                                            const Ref<SceneObject>& overrideRelativePosition,
                                                            float horizontalDisplacement) {
    // A second call returns the existing meter and ignores its arguments; to change the bar,
    // detach it first.
    if (m_meter)
        return m_meter;
    m_meter = Object()->AddComponent<Component_ProgressMeter>();
    m_meter->Init(overrideRelativePosition ? overrideRelativePosition : m_root, barPrefabName,
                  m_originalHeightOffsetToTop + verticalOffset, searchForLabelToUpdate, horizontalDisplacement);
    return m_meter;
}

void DrawnObject::DetachProgressBar() {
    if (const auto meter = std::exchange(m_meter, nullptr))
        meter->DetachProgressBar();
    // The exchange particles go even if there was no meter.
    if (m_extra)
        Destroy(std::exchange(m_extra->exchangeParticles, nullptr));
}

void DrawnObject::TryInitTapVisualizer() {
    if (!Definition->TapBehavior || m_tapVisualizer)
        return;
    m_tapVisualizer = GetComponentInChildren<TapsLeft_Visualizer>();
    // With no visualizer among the children the field stays null, and the next call searches
    // again.
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
}

void DrawnObject::TryGiveCreationPoints() {
    if (!CreatedByMatch || Definition->CreationScore < 1)
        return;
    const auto depth = static_cast<float>(ChainReactionDepth);
    // The first merge of a chain earns no bonus. With a score of 10, a depth of 3 and a multiplier
    // of 0.5, the bonus would be 2 * 0.5 * 10 = 10, giving 20 points in all.
    const float chainBonus = (depth - 1) * Game::k_additionalMultiplierPerChainDepthForCreationPoints *
                             static_cast<float>(Definition->CreationScore);
    CurrentLevel()->UpdatePointsCount(Definition->CreationScore + engine::TruncateToInt(chainBonus));
    // Deeper chains also raise the chance of a bonus drop, by a fixed step for each level of
    // depth.
    if (Globals::Chance(depth * Game::k_chanceIncreasePerChainDepth + Game::k_chanceForBonusPointsOnMatch))
        DropBonusPoints();
}

// Needs the switch for this kind of area, enough stars and no event area. A definition without a
// chain bonus table drops nothing.
void DrawnObject::DropBonusPoints() {
    const bool isAllowedHere =
        Game::InAHomeArea() ? Globals::DropBonusPoints_InHomeLevels : Globals::DropBonusPoints_InAwayLevels;
    if (!isAllowedHere || Game::InAnEventArea() ||
        LevelDataManager::TotalStarsEarned() < Globals::DropBonusPoints_MinStars)
        return;
    if (const auto loot = Definition->ChainBonusLootTable())
        CreateAtPointAndSwoopToFreeCell(loot->DropPrefab(), DrawnObjectPosition2D());
}

void DrawnObject::TryCreateChainBonusEssence() {
    // Only the master output of a merge goes on, so further outputs of the same merge bring no orb
    // of their own.
    if (!CreatedByMatch || !WasTheMasterMatchOutput || ChainReactionDepth < 2)
        return;
    if (Game::InAnEventArea_Type2_ScorePuzzle() || !Board::Instance()->HasDeadCells())
        return;
    // Depth 2 takes the first row, depth 4 the third, and depth 5 or more the last. The check for
    // a depth below 2 matters here, since a negative difference would wrap to a huge unsigned
    // index.
    const ComboEssence& essence = kComboEssence[std::min<size_t>(ChainReactionDepth - 2, std::size(kComboEssence) - 1)];
    const int count = essence.count.Random();

    const Ref<DrawnObject> orb = LootOrb::Create(essence.particle);
    orb->SetRootPosition(Position2D());
    // By its term, so that the label, which is kept with the garden, follows the language the player chooses later.
    orb->SetLabel("Script/ComboBonus", true);
    // Starts at 1 because the orb was created with its first particle: a count of 3 adds two more.
    for (int added = 1; added < count; ++added)
        orb->m_loot->AddTreasure(essence.particle);
    Globals::SwoopDropToFreeMetaCell(orb);
}

void DrawnObject::TryAddWinObjectParticles() {
    if (!IsWinObject(*this) || HasCategory(CategoryID::AlreadyHasWinParticles))
        return;
    if (const auto particles = CreateAt("ParticleRoot_WinObject", DrawnObjectPosition()))
        particles->SetParent(m_root);
    // Plays even if the particles could not be created.
    AudioManager::Instance()->Play(AudioManager::SFX_MakeWinMatch);
}

void DrawnObject::TryShowCreationDialog() {
    // Dead or fogged objects are ruled out now, before the delay; afterwards only the owner's
    // existence is checked.
    if (!Definition->OnCreatedDialogID.empty() && !Dead() && !InFog())
        ShowDialogLater(this, Definition->OnCreatedDialogID);
}

void DrawnObject::RefreshNeedEnergyTag() {
    // Leaves the tag itself alone and announces the change for listeners to act on.
    facts::OnTapsChanged.Raise({this});
}

void DrawnObject::Init_TrySatisfyGoals() {
    if (IsIn({MatchStateID::Keyhole, MatchStateID::ForSaveData}))
        return;
    // Loaded objects were credited when they were made, so they are passed over, except for
    // summoned monsters.
    if (!LoadedFromSave || (IsAMonster() && AsMonster()->Summoned())) {
        // Objects laid out with a fresh map count towards goals, but not as something the player
        // created or discovered.
        if (!CreatedDuringFreshMapLoad) {
            GameActionHandler::RegisterAction(GameActionTypeID::Create, this);
            UIPanel_Discovery::TryItemDiscovered(this);
            DragonBookPip::TryUpdateDragonBookPIP(this);
        }
        GoalManager::HaveObjects(this);
    }
    // Runs for loaded objects too. The list is handed over as a copy, so the check is not
    // disturbed if objects come or go meanwhile.
    if (IsWinObject(*this))
        GoalManager::CheckForLevelCompletion(DrawnObjects(DrawnObjectLists[Definition]));
}

// The dead level of the land beneath it; 0 on living land.
int DrawnObject::DeadLevelBeneath() const {
    // An object placed on cells takes the average over its whole footprint; any other takes the
    // single cell at its position.
    if (RequiresCellPlacement())
        return m_metaCell ? m_metaCell->GetAverageDeathLevel() : 0;
    const Ref<Cell> cell = Board::Exists() ? Board::Instance()->GetCell(X(), Y()) : nullptr;
    return cell && cell->DeathComponent() ? cell->DeathComponent()->DeadLevel_()->Level : 0;
}

void DrawnObject::TryAddDeathComponents() {
    if (Definition->ImmuneToDeathComponent || Dead() || GetComponent<Component_FilledWithDeath>())
        return;
    const int level = DeadLevelBeneath();
    if (level == 0)
        return;
    DeathComponent = Object()->AddComponent<Component_FilledWithDeath>();
    NoteSavedChange();
    DeathComponent->InitDeadLevel(level, m_root, false);
    // Keeps the list to living objects; TryRemoveDeathComponents puts the object back when it
    // revives.
    std::erase(LivingDragonBreakables, this);
}

void DrawnObject::TryRemoveDeathComponents() {
    // A single dead cell under the footprint is enough to keep the object dead.
    if (!Dead() || OnAnyDeadCell())
        return;
    // The field is cleared before the removal runs, so code called from there already finds it
    // empty.
    std::exchange(DeathComponent, nullptr)->RemoveAllDeathComponents();
    GameTween::PunchPosition(m_localPositionAnimTarget, "ReturnToLife", 1.5f, 0, 0.1f, LoopType::None);
    // A merge input heals its land by leaving it.
    if (_matchState == MatchStateID::Death)
        return;
    if (Definition->DragonBreakable && m_initialized)
        engine::AddUnique(LivingDragonBreakables, Ref(this));
    // Has to follow the clearing above, because CanWearTapArrow refuses dead objects.
    TryAddTapArrow();
    OnBecomeAlive.Raise(this);
    RefreshNeedEnergyTag();
    TryStartRevivalTutorial();
}

void DrawnObject::TryStartRevivalTutorial() const {
    const auto entry = std::ranges::find(kRevivalTutorials, Definition->PrefabName, &RevivalTutorial::object);
    if (entry == std::end(kRevivalTutorials) || !Game::InAHomeArea())
        return;
    const auto tutor = UI_TutorManager::Instance();
    const std::string key = std::string("tutor_") + entry->tutorial;
    if (!tutor || tutor->IsTutoring() || tutor->HasStartTutor(key))
        return;
    // Its bubble and hand are about the garden, so a panel that is open or waiting keeps it until the panels close.
    if (UISystem::Instance().HasUIShow())
        return UISystem::Instance().TryShowTipActionWithoutUI(false, &DrawnObject::StartMissedRevivalTutorial);
    // Saved before it runs, so a later revival with the same key is turned down by the check
    // above.
    tutor->SaveStartTutor(key);
    tutor->RunTutorWithName(entry->tutorial);
}

// Runs once the panels have closed. The object that revived may be gone by then and the area may
// have changed, so it checks the area again and searches for any living, visible object that has a
// tutorial.
void DrawnObject::StartMissedRevivalTutorial() {
    if (!Game::IsLevelUp() || !Game::InAHomeArea())
        return;
    const auto tutor = UI_TutorManager::Instance();
    for (const RevivalTutorial& entry : kRevivalTutorials) {
        if (!tutor || tutor->IsTutoring())
            return;
        const DrawnObjects* objects = GetDefObject(entry.object);
        if (!objects)
            continue;
        // Walks a copy, as starting a tutorial may change the original list.
        for (const Ref<DrawnObject>& object : DrawnObjects(*objects)) {
            if (object && !object->Dead() && !object->InFog()) {
                object->TryStartRevivalTutorial();
                // One object per entry is enough. The outer loop goes on, but stops at the next
                // entry if a tutorial is now running.
                break;
            }
        }
    }
}

void DrawnObject::TryAddFillDeathColor() {
    constexpr int kFillLevel = 4;
    if (Dead())
        return;
    // Reuses the component if there is one, so a repeated call just sets the level again.
    FillDeathColor = Object()->GetOrAddComponent<Component_FilledDeathColor>();
    NoteSavedChange();
    FillDeathColor->SetFillLevel(kFillLevel);
}

void DrawnObject::TryRemoveFillDeathColor() {
    // While the object is dead the colour stays, and a later call has to remove it.
    if (!Dead() && FillDeathColor)
        std::exchange(FillDeathColor, nullptr)->RemoveFillDeathColor();
}

// Without a meta cell the answer is false, which lets TryRemoveDeathComponents go ahead.
bool DrawnObject::OnAnyDeadCell() const {
    return m_metaCell && m_metaCell->HasAnyDeadCells();
}

void DrawnObject::NeighborCellJustRevived(const Ref<Cell>&) {
    // Most of the reaction lies in the definition: without a handler there, a revived neighbour
    // has no effect. Which cell revived is not passed on.
    if (Definition && Definition->Event_AdjacentTileRestored)
        Definition->Event_AdjacentTileRestored(this);
}
