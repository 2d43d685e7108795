#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/pools/cache_obj_list.h"
#include "core/time/time_stamp.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "engine/render/sorting_layer.h"
#include "garden/objects/object_states.h"
#include "services/save/drawn_object_fields.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AudioClip;
class Renderer;
class Rig;
class SortingGroup;
} // namespace engine

class Being;
class Board;
class Cell;
class Component_AlarmBonus;
class Component_BaseAnimTween;
class Component_Constructible;
class Component_DragMomentum;
class Component_FilledDeathColor;
class Component_FilledWithDeath;
class Component_MonsterHome;
class Component_ObjectContainer;
class Component_ObjectInfoBar;
class Component_ObjectLabel;
class Component_Overlay_DrawnObjectIcon;
class Component_ProgressMeter;
class Component_ProjectileLauncher;
class Component_Spawner;
class DrawnObject;
class Enemy;
class EnemySpawnNexus;
class Level;
class LootBundle;
class LootOrb;
class MatchObjectDefinition;
class MetaCell;
class Monster;
class SaveData_DrawnObject;
class SaveData_LootBundle;
class ShadowCompanion;
class TapsLeft_Visualizer;
class Wording;
class WorkableOn;
enum class CategoryID;
enum class CurrencyID;

using DrawnObjects = std::vector<Ref<DrawnObject>>;
using DrawnObjectHandler = Event<const Ref<DrawnObject>&>;

// Everything that stands on the merge board: plants, chests, eggs, loot orbs, creatures and fog, and the copies of them
// that are shown as icons. It hangs below two nodes of its own. "Root" holds its place and depth, "PosAnimTarget" takes
// shakes and nudges, and the object itself is scaled and turned.
//
// Each group of operations below has a source file of its own, drawn_object_<group>.cpp. The types of this header are
// only declared, so a .cpp file that uses one includes its header too.
class DrawnObject : public Component, public IPoolCacheObject {
public:
    using DefinitionRef = Shared<MatchObjectDefinition>;
    using Footprint = Shared<MetaCell>;

    struct IconOptions {
        Ref<Component_Overlay_DrawnObjectIcon> container;
        bool anchorToBottomOfBounds = false;
        bool removeParticleSystems = false;
    };

    static constexpr uint64_t k_NO_GUID = 0;
    static constexpr float k_SwoopDistanceRatioToCoverPer60thSecond = 0.2f;
    static constexpr float k_SwoopDistanceTolerance = 0.02f;
    static constexpr float k_SwoopForceCompleteTolerance = 0.24f;
    static constexpr float k_FlyToUIMaxDuration = 2;
    static constexpr float k_MatchSwoopDistanceRatioToCoverPer60thSecond = 0.28f;
    static constexpr float k_MatchSlaveCollapseDistanceRatioToCoverPer60thSecond = 0.42f;
    static constexpr float k_MatchSlaveCollapseDistanceTolerance = 0.03f;
    static constexpr float k_CarryObjectSize = 0.4f;
    static constexpr float k_MIN_SHRINK_SCALE_FROM_TAP_AND_HARVEST = 0.5f;
    static constexpr float k_timeToShrinkAndDie = 0.5f;
    static constexpr float k_secondsToTimeoutHPMeter = 6;
    static constexpr float k_secondsTimeoutAfterTapToActivateBeforeDoubleTapSendsDragon = 2.5f;
    // How far in front of an object its particles are drawn.
    static constexpr float kParticleZPush = -0.5f;

    void Describe(Fields& fields) override;

    // ---- Registries. All are emptied by a scene change. An entry may be dead, and a list changes as objects come
    // and go, so walk a copy when the walk makes or destroys objects.
    static inline UberDictionary<DefinitionRef, DrawnObjects> DrawnObjectLists{"DrawnObjectLists"};
    static inline UberDictionary<uint64_t, Ref<DrawnObject>> GuidMap{"GuidMap"};
    static inline UberDictionary<CategoryID, DrawnObjects> CategoryObjects{"CategoryObjects"};
    static inline DrawnObjects Harvestables;
    static inline DrawnObjects OffGridObjects;
    static inline DrawnObjects Buildables;
    static inline DrawnObjects Stealables;
    static inline DrawnObjects EnemyBreakables;
    static inline DrawnObjects LivingDragonBreakables;
    static inline DrawnObjects ProgressionDupeList;
    static inline uint64_t s_guidCounter = 1;
    static inline uint64_t s_highestGuidFound = 0;

    static inline DrawnObjectHandler OnMergeStart;
    static inline DrawnObjectHandler OnBecomeAlive;
    static inline DrawnObjectHandler OnObjectSpawn; // not for monsters
    static inline DrawnObjectHandler OnObjectDestroy;

    void SetGuid();
    void ResetToNewGuid();
    void AddToGuidMap();
    static Ref<DrawnObject> TryGetFromGuidMap(uint64_t guid);
    void AddToCategoryLists();
    void RemoveFromCategoryLists();
    static void SceneChangeCleanup();
    // The rest of tapped-out objects goes on while the game is in the background, as it does while the game is closed:
    // the frame that resumes counts a third of a second at most.
    static void Application_UnSuspended(double secondsAway);

    static int GetObjectCountOfType(const DefinitionRef& definition);
    static DrawnObjects GetAllDrawnObjects();
    static DrawnObjects GetDrawnObjectsByCategoryID(CategoryID category);
    // The live list; null when the name has no definition or no object of it has been made.
    static const DrawnObjects* GetDefObject(std::string_view name);
    // Creatures first, then by falling creation score.
    static DrawnObjects GetCanBringHomeList();
    // Starts the tutorial of an object that came back to life while another tutorial ran, as its return to life would
    // have, once the home garden is up and no tutorial runs.
    static void StartMissedRevivalTutorial();
    // The item levels of what the loot orbs hold of a category.
    static std::vector<int> GetLootTreasuresList(CategoryID category);
    static bool IsTypeMergeableFromDragonBook(const DefinitionRef& definition);
    static int CountMergesForDragonBookPIP();
    static bool ExChangeTooFull();
    Ref<DrawnObject> GetClosest(const DrawnObjects& objects) const;
    Ref<DrawnObject> GetDropTargetUnder(Vector2 point, bool getDrawnTouchObject) const;
    // A partner that a drag could merge with shows nothing for it.
    void AddFlashToPotentialMatchObject() {}
    void RemoveFlashFromPotentialMatchObject() {}

    // ---- Identity and set-up. Whoever makes an object sets it up before it starts.
    virtual void MainInitialization();
    void SetDefinition(const DefinitionRef& def) { Definition = OriginalDefinition = def; }
    void InitAsIcon(const IconOptions& options);
    void InitAsKeyhole() { SetMatchState(MatchStateID::Keyhole); }
    void InitAsDrawOnly();

    uint64_t GUID() const { return m_guid; }
    const std::string& GUID_String() const { return m_guidString; }
    // What it is saved as: for a placeholder, the name of what it stands for.
    std::string GetPrefabName() const;
    bool HasCategory(CategoryID category) const;
    bool RequiresCellPlacement() const;
    bool HasSameMetaCellSizeAs(const Ref<DrawnObject>& other) const;
    // By the order of the collection book.
    virtual int CompareTo(const Ref<Component>& obj) const;
    bool Verify() const { return !IsDestroyed() && Object(); }
    static Ref<Level> CurrentLevel();

    Ref<Monster> AsMonster() const;
    Ref<Enemy> AsEnemy() const;
    Ref<Being> AsBeing() const;
    bool IsAnEnemy() const;
    // Asked each frame and by every save, so answered by the class rather than by a cast.
    virtual bool IsABeing() const { return false; }
    virtual bool IsAMonster() const { return false; }
    bool IsLoot() const { return static_cast<bool>(m_loot); }
    bool IsFogChest() const { return !ExtrasOrNone().FogChest_ID.empty(); }
    bool IsProgressionDupe() const;
    bool IsCanExChange() const;

    const Ref<SceneObject>& Root() const { return m_root; }
    const Ref<SceneObject>& LocalPositionAnimTarget() const { return m_localPositionAnimTarget; }
    const Ref<Component_MonsterHome>& Home() const { return m_homeComponent; }
    const Ref<Component_BaseAnimTween>& BaseAnimComponent() const { return m_baseAnimComponent; }
    Ref<engine::Renderer> Renderer() const;

    // Made on first use.
    const Shared<LootBundle>& CustomLootBundle();
    void SetCustomLootBundle(Shared<LootBundle> bundle) { m_customLootBundle = std::move(bundle); }
    bool HasCustomLoot() const;
    bool HasDropCountInLoot() const;
    float Strength() const;
    // Only for definitions with a dynamic strength.
    void SetStrength(float strength);
    int SellValue() const;
    void SetDynamicSellValue(int coinAmount);

    // ---- States. A change of state wakes the object, and it falls asleep when it has nothing to do.
    MatchStateID MatchState() const { return _matchState; }
    MatchStateID State() const { return _matchState; }
    void SetMatchState(MatchStateID value);
    virtual void WakeUp() { SetEnabled(true); }
    virtual void Sleep() { SetEnabled(false); }
    void TrySwitchToSwooping();

    bool HasActiveTimers() const;
    bool TrySetToSetToDying(DeathReasonID deathReason, bool instakillOverride = false,
                            float timeToShrinkAndDie = k_timeToShrinkAndDie);
    void TriggerDeathLootTableAndKillMe();
    // A long press fills a meter, and then packs the object into a loot orb.
    void TryExchangeLootMeter();
    // Moves nothing.
    void FlyTween() {}
    // The callback runs on arrival. The second form ignores the state.
    void TryFlyToUIAtScreenLocation(const Ref<SceneObject>& uiTarget, std::function<void()> hitUICallback,
                                    CurrencyID currency = {});
    void TryFlyToUIAtScreenLocationByDrawnOnly(const Ref<SceneObject>& uiTarget, std::function<void()> hitUICallback);

    bool Idle() const { return _matchState == MatchStateID::Idle; }
    bool IsDying() const { return IsIn({MatchStateID::Dying, MatchStateID::Death}); }
    bool IsFlyingToUI() const { return _matchState == MatchStateID::FlyingToUI; }
    // An object that only shows on its way to being handed over is saved still, on its cell, until it arrives: a kill
    // on the way finds it where it was, where it was lost from the board before it was counted.
    void KeepSavedWhileDrawOnly() {
        m_savedWhileDrawOnly = true;
        NoteSavedChange();
    }
    bool Dead() const { return static_cast<bool>(DeathComponent); }
    bool ShowDead() const { return Dead() || FillDeathColor; }
    bool InFog() const;
    bool InFogOf(const Board* board) const;
    bool CanLoseLifetimeRightNow() const;
    bool CanDieFromTimeoutRightNow() const;
    bool ShouldCheckForSpriteFlip() const { return CanDieFromTimeoutRightNow(); }
    bool CanSpawnObjectsRightNow() const;
    bool BeingIsAttackable() const;
    bool IsInAKillableState() const;
    bool InTappableState() const;
    bool IsInASelectableState(bool checkTutor = false) const;
    bool IsInADraggableState() const;
    bool IsInASellableState(bool ignoreSellable = false) const;
    bool AvailableForGeneralUse() const { return Idle() && !Dead() && !InFog(); }
    bool Build_IsAvailable() const { return Constructible && AvailableForGeneralUse(); }
    bool WorkOnIsAvailable() const { return WorkableComponent && AvailableForGeneralUse(); }
    bool Harvest_IsAvailable(AutonomyLevelID autonomyLevel) const;
    bool HasActionsAvailable(AutonomyLevelID forAutonomyLevel) const;
    bool HasSavablePosition() const { return !IsOnlyAPicture() || m_savedWhileDrawOnly; }
    virtual bool ShouldSave() const;
    virtual bool CanBringHome() const;
    virtual bool IsMergeableFromDragonBookUI() const { return Verify() && IsInASelectableState(); }

    // ---- Movement. The position is the root's; the drawn position adds what animations have moved.
    float X() const { return RootPosition().x; }
    float Y() const { return RootPosition().y; }
    float Z() const { return RootPosition().z; }
    Vector3 RootPosition() const { return m_root ? m_root->Position() : Vector3(0); }
    Vector2 Position2D() const { return RootPosition(); }
    // Where an object off the grid comes to rest: the end of its swoop, or where it is.
    Vector2 OffGridRestingPoint() const;
    float DrawnX() const { return DrawnObjectPosition2D().x; }
    float DrawnY() const { return DrawnObjectPosition2D().y; }
    Vector2 DrawnObjectPosition2D() const;
    Vector3 DrawnObjectPosition() const { return {DrawnObjectPosition2D(), Z()}; }
    Bounds RendererBounds() const;
    Vector3 DrawnCenter() const { return RendererBounds().center; }
    Vector3 PositionTopCenter() const { return {DrawnX(), DrawnY() + HalfHeight(), Z()}; }
    Vector3 DrawnPivotOffsetFromCenter() const { return Object()->Position() - DrawnCenter(); }
    float Width() const { return RendererBounds().size.x; }
    float Height() const { return RendererBounds().size.y; }
    float HalfWidth() const { return Width() / 2; }
    float HalfHeight() const { return Height() / 2; }
    bool Intersects(const Ref<DrawnObject>& target) const;

    // Those that are given no z, or a whole point, keep the depth.
    void SetRootPosition(Vector2 pos) { SetRootPosition(pos.x, pos.y, Z()); }
    void SetRootPosition(float x, float y) { SetRootPosition(x, y, Z()); }
    void SetRootPosition(float x, float y, float z);
    void SetLocalRootPosition(Vector2 pos) { SetLocalRootPosition(pos.x, pos.y); }
    void SetLocalRootPosition(float x, float y) { SetLocalRootPosition(x, y, m_root->LocalPosition().z); }
    void SetLocalRootPosition(float x, float y, float z) { m_root->SetLocalPosition({x, y, z}); }
    void SetDrawnPosition(Vector2 pos);
    void SetLocalPosition(float x, float y) { SetLocalPosition(x, y, Z()); }
    void SetLocalPosition(float x, float y, float z) { m_localPositionAnimTarget->SetLocalPosition({x, y, z}); }
    void MoveRootPosition(Vector2 movementVector);
    void MoveRootPositionAtSpeedInDirection(Vector2 movementVector, float speed);
    // Does not stop at the destination.
    void MoveRootTowardAtSpeed(Vector2 destination, float speed);
    void MoveRootToward_WithRubberBand(Vector2 destination, float ratioOfDistanceToCoverPerFrame, float maxSpeed);

    void SwoopOffGridTo(float newWorldX, float newWorldY, bool showGreenArrow, bool userDirected);
    void SwoopOffGridTo(Vector2 newWorldPos, int speed = 1);
    void SwoopToCell_ForceComplete();
    bool SwoopToCell_IsCloseEnoughToForceComplete() const;
    void MoveOffGridObjInBoundsIfNeeded();

    void OccupyMetaCell(Footprint newMetaCell, bool useOverlappingSlot = false);
    void OverlapOccupyMetaCell(const Footprint& newMetaCell) { OccupyMetaCell(newMetaCell, true); }
    bool TryOccupyTargetCell();
    bool TryOverlapOccupyTargetCell();
    void VacateMetaCell();
    void ForcePushHomelessObjectToNewLocationOrOrb(Footprint nearCell);

    void UpdateZ(bool forceUpdate = false);
    float GetProperZDepth() const;
    void Tween_MoveTo_Root_OnCompleteCallback() { UpdateZ(true); }
    void SetSortLayer(engine::SortingLayer setLayerID);
    void SetDefaultSortLayer() { SetSortLayer(defaultSortLayerId); }

    bool AtOriginalLocalTransform() const;
    void RestoreLocalPositionScaleRotation();
    void RestoreLocalRotation() { Object()->SetLocalRotation(m_originalRotation); }
    void RestoreLocalScale();
    void ScaleRestingScale(float scaleAmount) { m_restingScale *= scaleAmount; }
    void SetLocalScaleToXOnLargestSide(float largestSideTargetSize);
    void RefreshShrinkScaleFromTapOrHarvest();

    // ---- Markers: what an object adds to the game by appearing, and the small signs that it wears.
    static inline int TotalDragonPower = 0;
    static inline DragonPowerHeadlineStyleID DragonPowerHeadlineStyle = DragonPowerHeadlineStyleID::OverallDelta;
    static void AddDragonPower(int amount);
    // From the home's saved statistics while the player is elsewhere.
    static int GetCampDragonPower();
    static int TryGetCampDragonPower_FromSavedHomeStats();
    static void CheatDragonPowerTo(int power);
    bool ShouldCountDragonPower() const;
    void TryTrackNewDragonPower();
    void ReduceDragonPower();
    void ThrowDragonPowerFloatingText();

    bool IsLockedStarterBundleObject() const;
    bool IsLockedTimedBundleChest() const;
    void TryAddLock();
    void TryRemoveLock(bool playUnlockVFXandAudio);

    void TryAddTapArrow(bool showEvenIfItemTypeHadArrowBefore = false);
    void ForceAddTapArrow() { TryAddTapArrow(true); }
    void AddArrowWithTimer(float continueTime);
    bool TryAddDoubleTapArrow();
    void TryRemoveTapArrow();
    void AddGreenArrow(Vector2 target);
    void RemoveGreenArrow();
    // Waits a frame: the dragon book's tutorial asks nothing of an object.
    Routine CheckDragonBookTutor();

    // An empty text removes the label.
    void SetLabel(const std::string& newLabel, bool isLocKey = false);
    // Words of one term are kept as that term, and so follow the language, in the label and in the object's record.
    void SetLabelFrom(const Wording& words);
    void ClearLabel() { SetLabel(""); }
    bool HasLabel() const { return static_cast<bool>(ObjectLabel); }
    // Gives the meter that is already there, if one is.
    Ref<Component_ProgressMeter> AttachProgressBar(const std::string& barPrefabName,
                                                   bool searchForLabelToUpdate = false, float verticalOffset = 0,
                                                   const Ref<SceneObject>& overrideRelativePosition = nullptr,
                                                   float horizontalDisplacement = 0);
    void DetachProgressBar();
    const Ref<Component_ProgressMeter>& GetProgressBar() const { return m_meter; }
    bool HasProgressMeter() const { return static_cast<bool>(m_meter); }

    void TryInitTapVisualizer();
    void TryGiveCreationPoints();
    void DropBonusPoints();
    void TryCreateChainBonusEssence();
    void TryAddWinObjectParticles();
    void TryShowCreationDialog();
    // Tells what marks an object by its taps that they may have changed.
    void RefreshNeedEnergyTag();
    // Anew, in place of any that runs. Does nothing for other objects.
    void StartFogChestCountdown();
    void Init_TrySatisfyGoals();

    void TryAddDeathComponents();
    void TryRemoveDeathComponents();
    void TryAddFillDeathColor();
    void TryRemoveFillDeathColor();
    bool OnAnyDeadCell() const;
    void NeighborCellJustRevived(const Ref<Cell>& neighborNowLiving);

    // ---- Taps, selection and highlights
    virtual void Tapped();
    virtual void DoubleTapped();
    void ConfirmedTap();
    void TriggerTapBehavior();
    void UpdateEverTapped();
    void TryReplenishTap();
    void TapPaymentConfirmed();
    bool HasTapsAvailable() const;
    bool OnTapRequiresPayment() const;
    bool WasUnlockedWithGems() const;

    virtual std::string GetDescriptionForInfoBar() const;
    virtual void Select();
    virtual void Deselect();
    bool Selected() const { return m_selected; }
    bool Highlighted() const { return static_cast<bool>(ExtrasOrNone().m_highlight); }

    void HighlightGreen();
    // Marks the other objects of this kind, each with its `WhiteHighLight`.
    void HighlightWhite();
    void WhiteHighLight();
    bool SetGridObjectHighlight(const std::string& baseName);
    Task<> Emission(bool isOn, bool destory);
    void RemoveHighlight();
    void RemoveWhiteLight();
    void RemoveHighlightWhite(bool isSelf);
    void RemoveSelectionVisuals();
    std::string GetBlueHighlightPrefabName() const { return HighlightPrefabName("Blue"); }
    std::string GetBrownHighlightPrefabName() const { return HighlightPrefabName("Brown"); }
    std::string GetBlackHighlightPrefabName() const;

    // ---- Partners. An object holds partners only while there are enough of them to merge.
    const DrawnObjects& MatchPartners() const { return m_matchPartners; }
    void SetMatchPartners(DrawnObjects partners) { m_matchPartners = std::move(partners); }
    void CheckForMatchPartners();
    void CheckForMatchPartners_CellBased();
    void CheckForMatchPartners_OffGrid();
    void CheckForMatchPartners_OffGridSubroutine();
    bool CheckForEnoughMatchPartnersWithRespectToCell(const Footprint& cell);
    // Claims nothing.
    void CheckForMatchPartnersInCell(const Footprint& cell, DrawnObjects& partners);
    bool IsValidInputCategoryMatch(const Ref<DrawnObject>& other) const;
    bool EnoughMatchPartners(bool showTip = false) const;
    bool IsWildcard() const;

    virtual bool TryClaimForMatch(const Ref<DrawnObject>& requesterToIgnore);
    void ReleaseMatchReservation();
    void SetStateForOffGridRematchTest() { SetMatchState(MatchStateID::ReservedForMatchRecheck); }
    void ClearMatchPartners();
    void AddVisualsToPotentialMatchPartners();
    void AddVisualsAsAMatchPartner(const Ref<DrawnObject>& master, const Footprint& masterTargetMetaCell);

    // ---- Merging. The leader runs the merge; its partners only collapse onto it.
    bool TryActivateMatch();
    void TryActivateMatch_TallyMergeOutputs_NormalLevel(int totalMatchInputs);
    void SetToMatchingState(const Ref<DrawnObject>& matchLeaderTarget);
    bool IsMatchLeader() const { return ExtrasOrNone().m_matchTarget == this; }
    int NumItemsUsedInMatch() const {
        return ExtrasOrNone().m_matchInputOverflowPast3 - ExtrasOrNone().m_matchObjectRemainders + 3;
    }
    void TryChainReactionMatch();
    bool TryFindAndTriggerAnyMerges();

    void MatchCreated_HandleSpecialCelebrations();
    void MatchCreated_CelebrateSpecialObject(const DefinitionRef& definition, const std::string& key,
                                             bool addLabelWithItemName);
    void PlayMatchCreatedSound();
    void TryPlayUniqueAppearSound();
    static void CreateMatchParticlesFor(const Ref<DrawnObject>& obj);

    // ---- Dragging. Resting over a footprint only previews; the swoop that follows the drop settles it.
    bool Dragging_CanBeMovedMOM() const { return Idle(); }
    void StartingDrag();
    void OnDrag(Vector2 dragDelta);
    void PlayerDroppedFromDrag(const Footprint& orginCell = nullptr);
    void UpdateDragOrClickTargetCell(Footprint newTargetCell, bool createGreenArrowFeedback = false,
                                     bool expectCurrentTargetMetaCellToBeNull = false,
                                     bool forceOccupyNewTargetImmediately = false);
    // The same, leaving the state as it is.
    void UpdateDragOnClickTargetCellWhenDragging(Footprint newTargetCell, bool createGreenArrowFeedback = false,
                                                 bool expectCurrentTargetMetaCellToBeNull = false,
                                                 bool forceOccupyNewTargetImmediately = false);
    void UpdateDragToFreeOffGrid(const Footprint& originMetaCell);

    void UpdatePushListForNewTargetMetaCell();
    void AddToPushList(const Ref<DrawnObject>& newPushedObj, const Footprint& pushZone);
    void RemoveFromPushList(int atIndex);
    void ClearCurrentPushList();
    bool TryOccupyTargetMetaCellByPushingOccupants();
    void TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
    void InvalidPlacementDrop();
    bool TrySwapObjectWith_OrMatchOverlap(const Ref<DrawnObject>& obj);
    bool SwapMetaCellsWith(const Ref<DrawnObject>& obj);

    // ---- Drop targets: what a dragged creature can work on, and the storehouse that takes eggs.
    Ref<DrawnObject> GetDropTarget(bool getDrawnTouchObject = false) const;
    virtual bool UpdateDragTargetFeedback(const Ref<DrawnObject>& /*dropTarget*/) { return false; }
    virtual void DroppedOnPotentialActionObject(const Ref<DrawnObject>& /*potentialTarget*/,
                                                bool /*showFeedbackTextIfAvailable*/) {}
    void CheckForDropOnMonsterActionTarget(bool showFeedbackTextIfAvailable);
    static void ShowDropTargetHighlight(const Ref<DrawnObject>& dropTarget, const std::string& infoText);
    static void HideDropTargetHighlightAndInfo();
    // An object asks for no confirmation of its own.
    void ShowConfirmationPopup() {}
    bool CheckForElfHouse();

    // ---- Work: being reserved, harvested, carried and attacked by creatures.
    bool HasUsers() const { return !ExtrasOrNone().m_users.empty(); }
    bool TryReserveForGeneralUse(const Ref<DrawnObject>& reserver);
    bool TryReserveForBuild(const Ref<DrawnObject>& reserver);
    void ReleaseFromUse(const Ref<DrawnObject>& user);
    bool HarvestSlotsAvailable(AutonomyLevelID autonomyLevel) const;
    bool TryReserveForHarvest(const Ref<Monster>& reserver, AutonomyLevelID autonomyLevel);
    void AddReserverToHarvestList(const Ref<Monster>& reserver, AutonomyLevelID autonomyLevel);
    void ReleaseFromHarvestReservation(const Ref<Monster>& harvester);
    // Gives what the harvest dropped.
    Task<Ref<DrawnObject>> Harvest();
    void HarvestExhausted() { TrySetToSetToDying(DeathReasonID::HarvestedAway); }
    void ActivateHarvestVFX();
    void ActivateBuildVFX();
    // Called on a creature at the end of each loop of its work animation.
    void TweenRotateByOnCompleteCallback(const std::string& animationName);
    void TweenBuildOnUpdateCallback(const std::string& animationName);

    void YouAreBeingCarried(const Ref<DrawnObject>& carrier);
    void BeDroppedFromCarry(const Footprint& target);
    void YouAreGoingToBeDroppedIntoLootOrbFromCarry();

    // These two are true when the object died of it.
    bool DoDamage(float damage);
    bool UpdateHP(float change);
    void TryShowHealthMeter();
    void UpdateHealthMeter();
    virtual void DieFromNoHP();
    bool InRangeToAttack(const Ref<DrawnObject>& target) const;
    bool EnemeyCanTargetForUse() const { return AvailableForGeneralUse(); }
    bool TryClaimForEnemyAction();
    void UnclaimByEnemy() { SetMatchState(MatchStateID::Idle); }
    void Attackers_DragonStartedAttacking() { ++Extras().m_numDragonAttackers; }
    void Attackers_DragonFinishedAttacking() { --Extras().m_numDragonAttackers; }
    bool HasDragonAttackers() const { return ExtrasOrNone().m_numDragonAttackers > 0; }

    // ---- Creation. `Create` makes a placeholder for what it cannot make, and `CreateAsync` nothing.
    static Ref<DrawnObject> Create(const std::string& name, const Ref<SceneObject>& particlesToAddPrefab = nullptr,
                                   float particleZPush = kParticleZPush, bool useCache = true);
    static Ref<DrawnObject> CreateWithPreloadObject(const std::string& name,
                                                    const Ref<SceneObject>& particlesToAddPrefab = nullptr,
                                                    float particleZPush = kParticleZPush, bool useCache = true);
    static Task<Ref<DrawnObject>> CreateAsync(std::string name, Ref<SceneObject> particlesToAddPrefab = nullptr,
                                              float particleZPush = kParticleZPush, bool useCache = true);
    // These put the object into a loot orb when there is no room for it, and then give the orb.
    static Ref<DrawnObject> CreateAtPointAndSwoopToFreeCell(const std::string& name, Vector2 point,
                                                            const Ref<LootOrb>& lootOrb = nullptr,
                                                            const Ref<SceneObject>& particlesPrefab = nullptr,
                                                            bool shakeCameraVerticalImpact = false,
                                                            float particleZPush = kParticleZPush);
    static Task<Ref<DrawnObject>> CreateInFreeCell(std::string name, Ref<SceneObject> particlesPrefab = nullptr,
                                                   bool shakeCameraVerticalImpact = false, bool allowLootOrb = true,
                                                   bool useGivenCenter = false, Vector3 searchCenter = Vector3(0),
                                                   float particleZPush = kParticleZPush, bool forceLootOrb = false);
    static Ref<DrawnObject> CreateAndSwoopAndSetCustomLootBundle(const std::string& name, Vector2 creationPoint,
                                                                 const std::string& lootName,
                                                                 const Ref<SceneObject>& particlesPrefab = nullptr,
                                                                 bool shakeCameraVerticalImpact = false,
                                                                 float particleZPush = kParticleZPush);
    static bool CanCreateObjectPrefab(const std::string& templateName);
    static bool ShouldSpawnIntoLootOrb(const std::string& name);
    void AttachParticles(const Ref<SceneObject>& particlesPrefab, float zPush = kParticleZPush, float xOffset = 0,
                         float yOffset = 0);
    // Gives nothing, though this object goes all the same, when the new one is larger.
    Ref<DrawnObject> DestroyAndReplaceWith(DefinitionRef definition, bool wasConstructed = false);

    static Ref<DrawnObject> CreateTemporaryObject(const std::string& name, int width, int height,
                                                  const DefinitionRef& standsFor);
    static DefinitionRef GetTemporaryObjectDef(int width, int height);
    static std::string GetDimensionSuffix(int width, int height);
    void SetAsTemporary(const std::string& name, const DefinitionRef& placeholder, const DefinitionRef& standsFor);
    // Turns a placeholder into the real thing.
    Ref<DrawnObject> SwapWithOriginal();

    // ---- Icons
    static Ref<DrawnObject> CreateIcon_ForUI(const std::string& name, const IconOptions& options);
    static Ref<DrawnObject> CreateIcon_ForUI(const std::string& name,
                                             const Ref<Component_Overlay_DrawnObjectIcon>& container,
                                             bool anchorToBottomOfBounds, bool removeParticleSystems = false);
    static Task<Ref<DrawnObject>> CreateIcon_ForUIAsync(std::string name,
                                                        Ref<Component_Overlay_DrawnObjectIcon> container,
                                                        bool anchorToBottomOfBounds,
                                                        bool removeParticleSystems = false);
    static Task<Ref<DrawnObject>> CreateIcon_ForInWorldAsync(std::string name);
    void DestroyDrawnObject_UI_Icon();

    // ---- Destruction. Every removal goes through `DestroyDrawnObject`; the object stays readable for the frame.
    void TrySell(bool disableConfirmation = false, bool ignoreSellable = false);
    void Event_TrySellConfirmed();
    virtual void DestroyDrawnObject(DeathReasonID deathReason);
    void DestroyDrawnObject() { DestroyDrawnObject(m_deathReason); }
    // Without `OnObjectDestroy`.
    void DestroyDrawnObject_Immediate(DeathReasonID deathReason);
    void DestroyDrawnObject_Immediate() { DestroyDrawnObject_Immediate(m_deathReason); }
    // Leaves the picture standing, with no behaviour.
    void DestroyComponent();
    void CleanUpProjectiles();

    void OnCacheInit() override;
    void OnCacheReuse() override;
    void OnCacheRecycle() override;
    void RecycleDefaultScale();

    // ---- Saving
    // What a save asks of the garden about each object, looked up once for a pass over them all.
    struct SaveSurroundings {
        const Board* board = nullptr; // the loaded board, if any
        // The same while a level or the home is up, which keeps the positions saved within it.
        const Board* boundingBoard = nullptr;
        bool inHomeArea = false;
        static SaveSurroundings Now();
    };
    Shared<SaveData_DrawnObject> GetSaveDataObject();
    // The same for a record that the caller keeps from one save to the next, such as a creature's in the list of the
    // player's creatures: `kept` while it stores what a record made now would, else a new one, which it becomes. Only a
    // record without parts but the creature's own, whose creature carries nothing with parts, can store the same. A
    // kept record that nothing holds but the caller's `holders`, no save among them, is filled again where it is.
    const Shared<SaveData_DrawnObject>& GetSaveDataObjectReusing(Shared<SaveData_DrawnObject>& kept, long holders);
    // For the level's save: the record of its last save while it stores the same, which nothing may change.
    Shared<SaveData_DrawnObject> GetLevelSaveDataObject() { return GetLevelSaveDataObject(SaveSurroundings::Now()); }
    Shared<SaveData_DrawnObject> GetLevelSaveDataObject(const SaveSurroundings& around);
    // Whether a save checks the records that it gives against ones filled afresh, and logs an error where they differ:
    // each object's, which is the last save's while the record that serves the pass fills the same, and the board's or
    // a cell's where it gives the last save's because they store the same. The tests check, and so do play scripts but
    // for the release build's.
    static inline bool CheckReusedSaveRecords = false;
    // The level's save takes an object that nothing has told of a change to as the last save left it, and looks at
    // one in so many of those all the same at each save, by their identifiers, so that a change whose writer forgets
    // to tell it is saved within that many saves, and no one save looks at them all.
    static constexpr unsigned kSavesToLookAtEveryObject = 16;
    // For an object that was just created; runs its main initialisation last. False when the record is damaged.
    bool InitFromSaveData(const Shared<SaveData_DrawnObject>& record);
    void InitCustomLootBundleData(const Shared<SaveData_LootBundle>& record);
    void SaveDataConvertOriginalDefinition_Universal();
    bool ShouldSaveToLevelFile() const { return ShouldSaveToLevelFile(SaveSurroundings::Now()); }
    bool ShouldSaveToLevelFile(const SaveSurroundings& around) const;
    // Takes the record that a garden's board was loaded from as the one that the level's last save stored of this
    // object, which it is: so that the first save after the load makes a record only for what has changed since, as
    // every later save does, where it made one for every object. The record is never changed, as a saved one.
    void KeepLoadedRecordAsLastSaved(const Shared<SaveData_DrawnObject>& record);
    // Gives nothing for a record that cannot be restored.
    static Ref<DrawnObject> LoadFromSave_Entity(const Shared<SaveData_DrawnObject>& record,
                                                bool droppedFromInstanceLoot = false);
    // The record of a fresh object that is kept for later.
    static Shared<SaveData_DrawnObject> Create_SaveData(const DefinitionRef& definition);
    static DrawnObjects GetSaveList();
    static std::vector<Shared<SaveData_DrawnObject>> GetSaveDataForAllDrawnObjects();
    // Makes the level-save records of objects that came since the last save, or compares those that they were loaded
    // with, a few a frame while the level plays, as the save's pass over the objects would: the next save takes them as
    // they stood, as it takes the objects that stood still since the last.
    static void MakeSaveRecordsAhead();
    // Tells the level's save that something that its record of the object holds, or whether it is saved at all, may
    // have changed since the last, which then looks at the object afresh. Whatever changes what FillSavedFields,
    // ShouldSaveToLevelFile or SavesOnlyFieldsAndDefinition read of the object itself calls it; its node's placement,
    // the fog, the cells and the garden around it are looked at by the save.
    void NoteSavedChange() { m_savedStandsStill = false; }
    static void ClampAllSavedLootOrbsIntoPlayableBounds();

    // What a save reads of every object comes first, up to m_offGridSwoopTarget, so that it lies together and the save
    // of a crowded garden reads as little memory as it can. What it never reads follows.

    // ---- What it is
    DefinitionRef Definition;         // what it behaves as
    DefinitionRef OriginalDefinition; // differs only for a placeholder, which may have none
    std::string PrefabName;           // holds over the definition's when given
    uint64_t m_guid = k_NO_GUID;
    int WidthCell = 0; // as saved
    int HeightCell = 0;
    bool IsTemporary = false;
    bool IsIcon = false;
    bool IsFogArea = false;
    bool IsUnExChange = false;
    bool IsUseCahce = false; // the pool must not initialise it again

    // ---- Where it came from
    bool m_initialized = false;
    bool isOriginalObjectInitialized = false;
    bool LoadedFromSave = false;
    bool WasDeadWhenSaved = false;
    bool DroppedFromInstanceLoot = false;
    bool CreatedDuringFreshMapLoad = false;
    bool MakeImmuneToDeathOnCreation = false;
    bool m_justBuilt = false;
    bool CreatedByMatch = false;
    bool WasTheMasterMatchOutput = false;
    bool MasterCreatedByMatch = false;
    bool IsLeftoverFromMatch = false;
    int ChainReactionDepth = 0;
    uint64_t MatchChainOriginatorGuid = k_NO_GUID;

    // ---- Its node and its place
    Ref<SceneObject> m_root;
    Footprint m_metaCell;

    // ---- What it holds
    int m_tapsLeft = 0;
    int m_startingTaps = 0;
    int m_tapDropsOwed = 0; // what the tap under way, or one given back for want of room, still owes
    int m_tapsUnderway = 0; // taken, and not yet all dropped: saved as taps left, the first owing m_tapDropsOwed
    bool m_onTapCostPaid = false;
    std::optional<Timer> m_tapRechargeTimer;
    std::optional<Timer> m_autoTapTimer;
    std::optional<Timer> m_deathTimer; // its lifetime, and then the time to shrink away
    int m_harvestChargesLeft = 0;
    int m_startingHarvestCharges = -1;
    int m_spawnChargesLeft = 0;
    float HP = 0;
    bool Killed = false;
    float m_dynamicStrength = 0;
    Shared<LootBundle> m_customLootBundle;
    DeathReasonID m_deathReason = DeathReasonID::None;
    bool didDestroyComponent = false;

    // ---- What features keep on it
    int dupeADCount = 0;

    // ---- The components around it, any of which may be missing
    Ref<Component_FilledWithDeath> DeathComponent;
    Ref<Component_FilledDeathColor> FillDeathColor;
    Ref<Component_ObjectLabel> ObjectLabel;
    Ref<Component_Constructible> Constructible;
    Ref<Component_Spawner> m_spawnComponent;
    Ref<Component_MonsterHome> m_homeComponent;
    Ref<LootOrb> m_loot;

private:
    // Parts that a save asks about of every object, so found once: they come with the template, and nothing adds them.
    Ref<EnemySpawnNexus> m_savedNexus;
    Ref<Component_AlarmBonus> m_savedAlarmBonus;
    // What the level's last save stored of it, which the worker may still be writing out.
    Shared<SaveData_DrawnObject> m_levelSaveRecord;
    MatchStateID _matchState = MatchStateID::Idle;
    bool _requiresCellPlacement = false; // as saved
    bool spawnComponentExists = false;   // as saved
    bool m_savedWhileDrawOnly = false;
    // The plain fields of that record when it stores nothing else but its definition, which is then this one: a save
    // that fills the same fields afresh for an object that saves nothing else either keeps the record unread.
    const MatchObjectDefinition* m_levelSaveDefinition = nullptr;
    SaveData_DrawnObjectFields m_levelSaveFields;
    // Whether that record is the one that the garden was loaded from, whose fields are kept as they are written.
    bool m_levelSaveRecordWasRead = false;
    // Whether nothing that the level's save reads of the object has changed since the last pass over the objects,
    // which then saved it with that record, or left it out, as the next does again without looking. The pass sets it
    // only for an object whose record can change through NoteSavedChange alone, or through its node's placement,
    // which the pass compares with what it was then.
    bool m_savedStandsStill = false;
    bool m_savedInTheLastPass = false;
    // Whether fog lay over it then, which the fog can change without telling it.
    bool m_savedInFog = false;
    std::uint32_t m_savedPlacement = 0;
    // Objects that have taken their place in the level since, with the frame in which they did, in that order, whose
    // save records may be made ahead once they have settled there.
    struct WaitingForASaveRecord {
        Ref<DrawnObject> object;
        std::int64_t since = 0;
    };
    static inline std::deque<WaitingForASaveRecord> s_waitingForASaveRecord;

protected:
    Vector2 m_offGridSwoopTarget{0};

public:
    // ---- Its identifier as text, and who hears of a new one
    std::string m_guidString;

    // ---- Its rest pose
    Ref<SceneObject> m_localPositionAnimTarget;
    Ref<SceneObject> Icon_SuperRootForAnchor;
    Vector3 m_restingScale{1};
    Vector3 m_originalScale{1};
    Vector3 defaultScale{1};
    Vector3 m_originalPosition{0};
    engine::Quaternion m_originalRotation{1, 0, 0, 0};
    float m_originalHeightOffsetToTop = 0;
    Vector3 LastPosition{0};
    bool ForceUpdateZ = false;

    // ---- Where it goes
    Footprint m_targetMetaCell;
    Footprint autoSortAnchorCellTarget;
    bool m_userDirectedOnGridSwoop = false;
    float swoopMoveSpeed = 1;

    // ---- More components around it, any of which may be missing
    Ref<WorkableOn> WorkableComponent;
    Ref<Component_ObjectContainer> ObjContainer;
    Ref<Component_BaseAnimTween> m_baseAnimComponent;
    Ref<Component_ProjectileLauncher> m_projectileLauncher;
    Ref<Component_ProgressMeter> m_meter;
    Ref<Component_DragMomentum> m_dragMomentum;
    Ref<TapsLeft_Visualizer> m_tapVisualizer;
    Ref<ShadowCompanion> shadow;
    Ref<engine::SortingGroup> sortGroup;
    Ref<engine::Rig> cachedRig;

    int m_tweenRotateThrottle = 0;
    int m_tweenBuildVFXThrottle = 0;
    // The set of rewards that a drifting advert bubble offers, once it has chosen one; it is not saved.
    int flyADRewardIndex = -1;

    // What an object holds only for a while, as it is dragged, merged, worked on, marked or flown to the purse, or
    // only for a few kinds. Most of a garden's objects stand idle and never need it, so it is made on first need:
    // those that read it without changing it take the empty one that stands for it until then. It is let go of again
    // at the end of a frame in which a highlight went and left it as it was made, as the lights of a kind go when the
    // selected object of that kind is let go of. None of it is saved but what the few kinds that hold them save.
    struct Extra {
        // Its identifier as text, and who hears of a new one.
        std::function<void()> SetGuidCallBack;
        std::string AssignedBundleID;
        Shared<engine::AudioClip> OnTapAudioOverride;
        std::string fogChestTimerID;
        // Saved, for the few that hold them.
        std::string seasonIslandWaterOriginPrefab;
        std::string FogChest_ID;
        engine::DateTimeOffset FogChest_StartDateTimeOffset;
        engine::DateTimeOffset FogChest_EndDateTimeOffset;
        IconOptions _iconOptions;

        // Markers and highlights
        Ref<SceneObject> m_lock;
        Ref<SceneObject> m_tapArrow;
        Ref<SceneObject> m_highlight;
        Ref<SceneObject> m_highlightwhite;
        Ref<SceneObject> highLightRing;
        Ref<SceneObject> exchangeParticles;
        Ref<DrawnObject> m_greenDownArrow;
        std::optional<Timer> m_meterTimeout;
        TimeStamp _selectObjectTimer{uint64_t{0}};
        std::optional<TimeStamp> m_tapToSendDragonTimeStamp;

        // Flying to the purse
        Ref<SceneObject> m_uiTarget;
        std::function<void()> m_hitUICallback;
        float m_flyToUITimer = 0;

        // Work
        DrawnObjects m_users;
        std::vector<Ref<Monster>> m_harvesters;
        std::optional<Timer> m_harvestTimeoutTimer;
        int m_numDragonAttackers = 0;

        // Merging
        Ref<DrawnObject> m_matchTarget; // the leader of its merge
        int m_extraMatchTriples = 0;
        int m_bonusMatchOutputsFrom5Matches = 0;
        int m_matchInputOverflowPast3 = 0;
        int m_matchObjectRemainders = 0;
        int m_dragonPowerCreatedInMatch = 0;
        bool m_readyToBeDestroyedOnMatchComplete = false;
        bool _matchingRunning = false;

        // Dragging
        bool isHaveCellEmpty = false;
        bool isInHigherOrder = false;
        // Pushed aside into a new footprint: its partners are sought again when it lands there.
        bool m_displaced = false;
        float _lastDragTime = 0;
        DrawnObjects m_pushList;
        Footprint lastCell; // where the drag began

        // Whether every field is as a new part has it. A field added above is added there too.
        bool Idle() const;
    };
    Extra& Extras() {
        if (!m_extra)
            m_extra = std::make_unique<Extra>();
        return *m_extra;
    }
    const Extra& ExtrasOrNone() const { return m_extra ? *m_extra : kNoExtra; }
    static const Extra kNoExtra;
    // Lets the part go at the end of this frame if it is idle then, when nothing that holds a reference into it is
    // left on the stack, nor in a routine that waits for a later frame.
    void LetGoOfExtrasOnceIdle();
    void LetGoOfExtrasIfIdle();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { MainInitialization(); }
    void Update() override;
    void LateUpdate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDestroyed() override;

    bool IsIn(std::initializer_list<MatchStateID> states) const;
    bool IsOnlyAPicture() const { return IsIn({MatchStateID::Icon, MatchStateID::DrawOnly}); }

    bool m_selected = false;
    DrawnObjects m_matchPartners;
    bool m_userDirectedOffGridSwoop = false;

private:
    // Where a merge's outputs appear, and the chain that they carry on.
    struct MergeOrigin {
        uint64_t originatorGuid;
        int chainDepth;
        Vector2 point;
    };

    // One frame of a glide that covers a share of the way left in each sixtieth of a second.
    struct Glide {
        Vector2 step;
        bool arrives;
    };

    // Set-up
    void BuildNodes();
    void Initialize();
    bool FindDefinitionByName();
    void InitLocalDataFromDefinition_Universal();
    void InitLocalDataFromDefinition_InLevelOnly();
    void ResetCountersFrom(const MatchObjectDefinition& definition);
    bool TakeInitialPlace();
    void AddCreationMarkers();
    void RefreshFogChestMeter();
    void StopFogChestCountdown();

    // Each frame
    void Update_FirstIdle();
    // A save made between an object's last tap and its death, a few frames on, holds it emptied: it dies now.
    void DieIfLoadedEmptied();
    void UpdateLifetimeAndTimers();
    void UpdateDying();
    void Update_FlyingToUI();
    void UpdateExchangeLootMeter();
    void UpdateSorting();
    void Update_SwoopToCell();
    void Update_SwoopToOffGridLocation();
    Glide GlideTo(Vector2 target, float ratioPer60thSecond, float tolerance) const;
    void SettleInFootprint();
    void MoveIntoLootOrb();
    // The nearest empty footprint of its size; a negative radius reaches the edge of the board.
    Footprint FindRoomNear(const Footprint& around, int searchRadius = -1) const;
    bool IsOnStickyCell() const;

    // Markers and highlights
    static void ReportDragonPowerRecord();
    static Ref<Component_ObjectInfoBar> InfoBar();
    bool HasTapGemCost() const;
    bool CanWearTapArrow() const;
    float RendererTop() const;
    int DeadLevelBeneath() const;
    bool TakeTapArrow();
    void PlaceTapArrow(const Ref<SceneObject>& parent, float worldTop);
    void TryStartRevivalTutorial() const;
    bool CanMerge() const;
    bool HasRestingScaleInRange() const;
    std::string HighlightPrefabName(std::string_view color) const;
    Ref<SceneObject> AttachHighlight(const std::string& templateName) const;
    void ShowSelectionTip() const;

    // Merging
    DefinitionRef DefinitionToSearchFor(const MetaCell& footprint) const;
    Task<> RunUpdate_MatchingAsync();
    Task<> Update_Matching();
    void Update_Matching_MatchSlaveUpdate();
    Task<> Update_Matching_CheckForFinaleReadiness();
    void AbortMatch();
    void WithdrawFromMatch();
    // Five or more inputs.
    bool IsMergeOfFive() const;
    void ReportMatch(const std::string& mainOutput, const DefinitionRef& input);
    Ref<DrawnObject> CreateMainOutput(const std::string& name, const MergeOrigin& origin);
    Ref<DrawnObject> Update_Matching_HandleChanceDrops(const MergeOrigin& origin,
                                                       const std::vector<std::string>& names);
    Task<> Update_Matching_HandleExcessInputs(MergeOrigin origin, DefinitionRef definitionOfMatchInputs);
    void RecordMatchOutput(const Ref<DrawnObject>& output, const MergeOrigin& origin);
    static Task<> TreatAsBonusDrop(Ref<DrawnObject> bonusDrop);
    void HandletDragonPowerDeltaForCurrentMatch(const Ref<DrawnObject>& newObject) const;
    static void MatchCreated_UpdateDup(const Ref<DrawnObject>& createdObject);

    // Dragging
    void RecordDragOrigin();
    Footprint FindRoomBesideObstacle() const;
    void Retarget(Footprint newTargetCell, bool showGreenArrow, bool forceOccupy, bool startSwoop);
    void PreviewTarget(bool showGreenArrow);
    void ClearPreviews(const Footprint& oldTarget);
    void SetRaisedOverStorehouse(bool raised);
    bool IsStorableEgg() const;
    void BounceOffFullStorehouse(const Ref<DrawnObject>& storehouse);
    void FlyIntoStorehouse(const Ref<DrawnObject>& storehouse);

    // Creation, destruction and saving
    void PlayArrivalEffects(const Ref<SceneObject>& particlesPrefab, float particleZPush, bool shakeCamera);
    void StripForIcon();
    Ref<DrawnObject> BecomeIconIn(const std::string& name, const IconOptions& options);
    void ShowSellConfirmation(bool withFullText);
    bool WasJustSelectedBesideSellButton() const;
    void DropRemains();
    void ReadAheadRemains() const;
    void LeaveTheBoard();
    Vector3 PositionToSave() const;
    // What a save draws at random, once for each save of the object: fresh counters for one made in this frame, and
    // a point on the board for one found beyond its bounds, which is where the record puts it.
    Vector3 DrawForSave(const SaveSurroundings& around);
    // Fills a record from the object as it stands, at that position, and draws nothing.
    void FillSaveData(SaveData_DrawnObject& record, Vector3 position) const;
    // Where the save checks the records that it gives, logs an error when `given` differs from one filled now.
    void CheckAgainstFreshRecord(SaveData_DrawnObject& given, Vector3 position) const;
    // The plain fields alone, which are all that a record stores besides its definition when the object saves no part
    // and no name but its kind's.
    void FillSavedFields(SaveData_DrawnObjectFields& fields, Vector3 position) const;
    bool SavesOnlyFieldsAndDefinition() const;
    // Whether it holds none of what only a few kinds save, as nearly every object does.
    bool HoldsNoSavedExtras() const;
    // Whether the level's last record stores what a record filled now would, known without reading it.
    bool LevelSaveRecordStoresTheSame(Vector3 position) const;
    // Whether the pass may take the object as the last one left it, without looking, and whether, having looked, the
    // next may: only one whose record holds its plain fields and its definition alone, whose place needs no point
    // drawn, and which holds no part that can change without telling it (a label, loot, death on it).
    bool StandsStillSinceTheLastPass() const;
    bool CanStandStillForTheNextPass(const SaveSurroundings& around, bool saved) const;
    // For the check of reused records: whether a record filled afresh at that position stores the same.
    bool StoresAsAFreshRecord(SaveData_DrawnObject& record, Vector3 position) const;
    // For the check of reused records: logs an error where an object taken as it stood saves otherwise now.
    void CheckStandsStill(const SaveSurroundings& around) const;
    // What the pass over the objects keeps of one that it has looked at, for the next pass to take it as it stood.
    void NoteLookedAt(const SaveSurroundings& around, bool saved);
    void SaveTimers(SaveData_DrawnObject& record) const;
    void SaveComponents(SaveData_DrawnObject& record) const;
    void RestoreIdentity(SaveData_DrawnObject& record);
    void RestoreCounters(const SaveData_DrawnObject& record);
    bool RestoreComponents(const SaveData_DrawnObject& record);

    static inline Ref<SceneObject> s_dropTargetHighlight;
    static inline Ref<DrawnObject> s_dropTargetMostRecentTarget;
    static inline int lastTrackTotalDragonPower = -1;
    static inline engine::DateTimeOffset lastTrackDate;

    bool m_didFirstIdleUpdate = false;
    bool m_checkedForChainReactions = false;
    bool m_instakillOverride = false;
    bool m_destroyedImmediately = false;
    bool m_destroyedProperly = false;
    bool m_onDestroyCalled = false;
    bool m_dragonPowerTalliedThisLoad = false;
    std::optional<int> m_dynamicSellValue;
    int m_lastHarvestTapChargeTotalForShrink = 0;
    std::vector<std::pair<Ref<SceneObject>, Vector3>> m_defaultScaleDict;
    std::unique_ptr<Extra> m_extra;

    mutable Ref<engine::Renderer> m_renderer;
    engine::SortingLayer m_originalSortingLayerID;
    engine::SortingLayer defaultSortLayerId;
};
