/*
 * Gives many DrawnObject members a uniform body that passes one shared label to engine::Pending
 * and touches no object state. Where a result is due and that call returns, the caller gets a
 * neutral value: false, zero, an empty string or list, or an empty handle. Parameters are unnamed
 * because the bodies do not read them. The matching code calls several of these members, so their
 * neutral answers decide which branches it takes.
 */
#include "garden/objects/drawn_object.h"

#include "engine/core/pending.h"

void DrawnObject::Describe(Fields&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetGuid() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ResetToNewGuid() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddToGuidMap() {
    engine::Pending("garden: board objects");
}

// The result is an empty handle whatever id is passed, so a caller has to test it before
// dereferencing.
Ref<DrawnObject> DrawnObject::TryGetFromGuidMap(uint64_t) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::AddToCategoryLists() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RemoveFromCategoryLists() {
    engine::Pending("garden: board objects");
}

void DrawnObject::SceneChangeCleanup() {
    engine::Pending("garden: board objects");
}

// The count is zero for every definition, and DrawnObjectLists is not consulted.
int DrawnObject::GetObjectCountOfType(const DefinitionRef&) {
    engine::Pending("garden: board objects");
    return {};
}

// The list is returned by value, so a caller may sort or trim its copy without touching shared
// state.
DrawnObjects DrawnObject::GetAllDrawnObjects() {
    engine::Pending("garden: board objects");
    return {};
}

DrawnObjects DrawnObject::GetDrawnObjectsByCategoryID(CategoryID) {
    engine::Pending("garden: board objects");
    return {};
}

// The braces give a null pointer here, not a pointer to an empty list. A caller must test the
// pointer before asking for a size, unlike with GetDrawnObjectsByCategoryID, whose empty result
// can be looped over directly.
const DrawnObjects* DrawnObject::GetDefObject(std::string_view) {
    engine::Pending("garden: board objects");
    return {};
}

DrawnObjects DrawnObject::GetCanBringHomeList() {
    engine::Pending("garden: board objects");
    return {};
}

// Empty braces build a vector with no elements, not one that holds a single zero.
std::vector<int> DrawnObject::GetLootTreasuresList(CategoryID) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsTypeMergeableFromDragonBook(const DefinitionRef&) {
    engine::Pending("garden: board objects");
    return {};
}

int DrawnObject::CountMergesForDragonBookPIP() {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::ExChangeTooFull() {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::GetClosest(const DrawnObjects&) const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::GetDropTargetUnder(Vector2, bool) const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::MainInitialization() {
    engine::Pending("garden: board objects");
}

void DrawnObject::InitAsIcon(const IconOptions&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::InitAsDrawOnly() {
    engine::Pending("garden: board objects");
}

std::string DrawnObject::GetPrefabName() const {
    engine::Pending("garden: board objects");
    return {};
}

// EnoughMatchPartners asks this about the front partner. False keeps its wait for five off, so two
// partners suffice instead of four and the merge preference tip is not shown.
bool DrawnObject::HasCategory(CategoryID) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::RequiresCellPlacement() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::HasSameMetaCellSizeAs(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board objects");
    return {};
}

// Zero is the usual three-way answer for equal, so an ordering built on this result would tell no
// two objects apart.
int DrawnObject::CompareTo(const Ref<Component>&) const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<Level> DrawnObject::CurrentLevel() {
    engine::Pending("garden: board objects");
    return {};
}

// The empty handle agrees with the false from IsAMonster. The matching code dereferences this
// result straight after IsAMonster returns true, so the two have to stay in step: a true there
// needs a non-empty handle here.
Ref<Monster> DrawnObject::AsMonster() const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<Enemy> DrawnObject::AsEnemy() const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<Being> DrawnObject::AsBeing() const {
    engine::Pending("garden: board objects");
    return {};
}

// False ends the && chains in TryClaimForMatch and CheckForMatchPartners_OffGrid before they reach
// AsMonster, so neither the active nor the summoned test is made.
bool DrawnObject::IsAMonster() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsAnEnemy() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsABeing() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsProgressionDupe() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsCanExChange() const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<engine::Renderer> DrawnObject::Renderer() const {
    engine::Pending("garden: board objects");
    return {};
}

// The return type is a reference, so the value must outlive the call; returning empty braces would
// bind it to a temporary that dies at once. The local static is built on the first call and shared
// by all objects, so its address says nothing about which object was asked.
const Shared<LootBundle>& DrawnObject::CustomLootBundle() {
    engine::Pending("garden: board objects");
    static Shared<LootBundle> neutral{};
    return neutral;
}

bool DrawnObject::HasCustomLoot() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::HasDropCountInLoot() const {
    engine::Pending("garden: board objects");
    return {};
}

float DrawnObject::Strength() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SetStrength(float) {
    engine::Pending("garden: board objects");
}

int DrawnObject::SellValue() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SetDynamicSellValue(int) {
    engine::Pending("garden: board objects");
}

// TryClaimForMatch calls this to enter ReservedForMatch and ReleaseMatchReservation to return to
// Idle. Neither reads the state back: the claim reports true whether or not _matchState changed.
void DrawnObject::SetMatchState(MatchStateID) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TrySwitchToSwooping() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::HasActiveTimers() const {
    engine::Pending("garden: board objects");
    return {};
}

// A false result tells the caller that no change to dying took place, and this body indeed makes
// none.
bool DrawnObject::TrySetToSetToDying(DeathReasonID, bool, float) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TriggerDeathLootTableAndKillMe() {
    engine::Pending("garden: board objects");
}

// The callback arrives by value and is destroyed with the parameters without being invoked, so a
// caller must not rely on it to continue its own work.
void DrawnObject::TryFlyToUIAtScreenLocation(const Ref<SceneObject>&, std::function<void()>, CurrencyID) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryFlyToUIAtScreenLocationByDrawnOnly(const Ref<SceneObject>&, std::function<void()>) {
    engine::Pending("garden: board objects");
}

// False reads as a permission here, meaning not in fog, while from the availability and state
// queries that follow it reads as a refusal. The same neutral value therefore opens some
// conditions and closes others.
bool DrawnObject::InFog() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::CanLoseLifetimeRightNow() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::CanDieFromTimeoutRightNow() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::CanSpawnObjectsRightNow() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::BeingIsAttackable() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsInAKillableState() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::InTappableState() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsInASelectableState(bool) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsInADraggableState() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsInASellableState(bool) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::Harvest_IsAvailable(AutonomyLevelID) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::HasActionsAvailable(AutonomyLevelID) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::ShouldSave() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::CanBringHome() const {
    engine::Pending("garden: board objects");
    return {};
}

Vector2 DrawnObject::DrawnObjectPosition2D() const {
    engine::Pending("garden: board objects");
    return {};
}

Bounds DrawnObject::RendererBounds() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::Intersects(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SetRootPosition(float, float, float) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetDrawnPosition(Vector2) {
    engine::Pending("garden: board objects");
}

void DrawnObject::MoveRootPosition(Vector2) {
    engine::Pending("garden: board objects");
}

void DrawnObject::MoveRootPositionAtSpeedInDirection(Vector2, float) {
    engine::Pending("garden: board objects");
}

void DrawnObject::MoveRootTowardAtSpeed(Vector2, float) {
    engine::Pending("garden: board objects");
}

void DrawnObject::MoveRootToward_WithRubberBand(Vector2, float, float) {
    engine::Pending("garden: board objects");
}

// This overload takes separate coordinates and two flags, while the next takes a Vector2 and an
// int. The argument list alone selects between them.
void DrawnObject::SwoopOffGridTo(float, float, bool, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SwoopOffGridTo(Vector2, int) {
    engine::Pending("garden: board objects");
}

// TryClaimForMatch tests the match state in its very next statement, so only a state change made
// before this call returns can help that claim.
void DrawnObject::SwoopToCell_ForceComplete() {
    engine::Pending("garden: board objects");
}

// This is the last term of the swoop condition in TryClaimForMatch. False means the swoop is not
// cut short, and an object in SwoopingToCell then fails the state test that follows.
bool DrawnObject::SwoopToCell_IsCloseEnoughToForceComplete() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::MoveOffGridObjInBoundsIfNeeded() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OccupyMetaCell(Footprint, bool) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TryOccupyTargetCell() {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::TryOverlapOccupyTargetCell() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::VacateMetaCell() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ForcePushHomelessObjectToNewLocationOrOrb(Footprint) {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateZ(bool) {
    engine::Pending("garden: board objects");
}

float DrawnObject::GetProperZDepth() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SetSortLayer(engine::SortingLayer) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::AtOriginalLocalTransform() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::RestoreLocalPositionScaleRotation() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RestoreLocalScale() {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetLocalScaleToXOnLargestSide(float) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RefreshShrinkScaleFromTapOrHarvest() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddDragonPower(int) {
    engine::Pending("garden: board objects");
}

int DrawnObject::GetCampDragonPower() {
    engine::Pending("garden: board objects");
    return {};
}

int DrawnObject::TryGetCampDragonPower_FromSavedHomeStats() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::CheatDragonPowerTo(int) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::ShouldCountDragonPower() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryTrackNewDragonPower() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ReduceDragonPower() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ThrowDragonPowerFloatingText() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::IsLockedStarterBundleObject() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsLockedTimedBundleChest() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryAddLock() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryRemoveLock(bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryAddTapArrow(bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddArrowWithTimer(float) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TryAddDoubleTapArrow() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryRemoveTapArrow() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddGreenArrow(Vector2) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RemoveGreenArrow() {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetLabel(const std::string&, bool) {
    engine::Pending("garden: board objects");
}

// The handle is empty, so a caller that wants to set progress on the new meter has to test it
// first.
Ref<Component_ProgressMeter> DrawnObject::AttachProgressBar(const std::string&, bool, float, const Ref<SceneObject>&,
                                                            float) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::DetachProgressBar() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryInitTapVisualizer() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryGiveCreationPoints() {
    engine::Pending("garden: board objects");
}

void DrawnObject::DropBonusPoints() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryCreateChainBonusEssence() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryAddWinObjectParticles() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryShowCreationDialog() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RefreshNeedEnergyTag() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Init_TrySatisfyGoals() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryAddDeathComponents() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryRemoveDeathComponents() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryAddFillDeathColor() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryRemoveFillDeathColor() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::OnAnyDeadCell() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::NeighborCellJustRevived(const Ref<Cell>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::Tapped() {
    engine::Pending("garden: board objects");
}

void DrawnObject::DoubleTapped() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ConfirmedTap() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TriggerTapBehavior() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateEverTapped() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryReplenishTap() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TapPaymentConfirmed() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::HasTapsAvailable() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::OnTapRequiresPayment() const {
    engine::Pending("garden: board objects");
    return {};
}

// CheckForMatchPartners and TryClaimForMatch both refuse an object when this is true. False lets
// it through on either side, as owner and as partner.
bool DrawnObject::WasUnlockedWithGems() const {
    engine::Pending("garden: board objects");
    return {};
}

std::string DrawnObject::GetDescriptionForInfoBar() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::Select() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Deselect() {
    engine::Pending("garden: board objects");
}

// AddVisualsAsAMatchPartner calls this on a partner before starting its animation. The counterpart
// is RemoveHighlight, which ReleaseMatchReservation calls when the partner is given back.
void DrawnObject::HighlightGreen() {
    engine::Pending("garden: board objects");
}

void DrawnObject::HighlightWhite() {
    engine::Pending("garden: board objects");
}

void DrawnObject::WhiteHighLight() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::SetGridObjectHighlight(const std::string&) {
    engine::Pending("garden: board objects");
    return {};
}

// There is no co_await or co_return in the body, so this is an ordinary function that returns a
// Task. The call inside it runs as soon as the function is called, not when the result is awaited.
Task<> DrawnObject::Emission(bool, bool) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::RemoveHighlight() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RemoveWhiteLight() {
    engine::Pending("garden: board objects");
}

// The matching code passes true when a partner is claimed and false when it is released, so the
// two calls are not interchangeable.
void DrawnObject::RemoveHighlightWhite(bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RemoveSelectionVisuals() {
    engine::Pending("garden: board objects");
}

std::string DrawnObject::GetBlackHighlightPrefabName() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::CheckForMatchPartners() {
    engine::Pending("garden: board objects");
}

void DrawnObject::CheckForMatchPartners_CellBased() {
    engine::Pending("garden: board objects");
}

void DrawnObject::CheckForMatchPartners_OffGrid() {
    engine::Pending("garden: board objects");
}

void DrawnObject::CheckForMatchPartners_OffGridSubroutine() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::CheckForEnoughMatchPartnersWithRespectToCell(const Footprint&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::CheckForMatchPartnersInCell(const Footprint&, DrawnObjects&) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::IsValidInputCategoryMatch(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::EnoughMatchPartners(bool) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::IsWildcard() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::TryClaimForMatch(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ReleaseMatchReservation() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ClearMatchPartners() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddVisualsToPotentialMatchPartners() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddVisualsAsAMatchPartner(const Ref<DrawnObject>&, const Footprint&) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TryActivateMatch() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryActivateMatch_TallyMergeOutputs_NormalLevel(int) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetToMatchingState(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryChainReactionMatch() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TryFindAndTriggerAnyMerges() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::MatchCreated_HandleSpecialCelebrations() {
    engine::Pending("garden: board objects");
}

void DrawnObject::MatchCreated_CelebrateSpecialObject(const DefinitionRef&, const std::string&, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::PlayMatchCreatedSound() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryPlayUniqueAppearSound() {
    engine::Pending("garden: board objects");
}

void DrawnObject::CreateMatchParticlesFor(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::StartingDrag() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnDrag(Vector2) {
    engine::Pending("garden: board objects");
}

void DrawnObject::PlayerDroppedFromDrag(const Footprint&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateDragOrClickTargetCell(Footprint, bool, bool, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateDragOnClickTargetCellWhenDragging(Footprint, bool, bool, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateDragToFreeOffGrid(const Footprint&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdatePushListForNewTargetMetaCell() {
    engine::Pending("garden: board objects");
}

void DrawnObject::AddToPushList(const Ref<DrawnObject>&, const Footprint&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RemoveFromPushList(int) {
    engine::Pending("garden: board objects");
}

void DrawnObject::ClearCurrentPushList() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TryOccupyTargetMetaCellByPushingOccupants() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop() {
    engine::Pending("garden: board objects");
}

void DrawnObject::InvalidPlacementDrop() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TrySwapObjectWith_OrMatchOverlap(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::SwapMetaCellsWith(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

// An empty handle stands for having no drop target, so it must be tested before use.
Ref<DrawnObject> DrawnObject::GetDropTarget(bool) const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::CheckForDropOnMonsterActionTarget(bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::ShowDropTargetHighlight(const Ref<DrawnObject>&, const std::string&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::HideDropTargetHighlightAndInfo() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::CheckForElfHouse() {
    engine::Pending("garden: board objects");
    return {};
}

// False means that nothing was reserved, and the body records no user. A caller that gets it holds
// no claim to hand back through ReleaseFromUse.
bool DrawnObject::TryReserveForGeneralUse(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::TryReserveForBuild(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ReleaseFromUse(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::HarvestSlotsAvailable(AutonomyLevelID) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::TryReserveForHarvest(const Ref<Monster>&, AutonomyLevelID) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::AddReserverToHarvestList(const Ref<Monster>&, AutonomyLevelID) {
    engine::Pending("garden: board objects");
}

void DrawnObject::ReleaseFromHarvestReservation(const Ref<Monster>&) {
    engine::Pending("garden: board objects");
}

// The braces initialise the Task itself, not the handle it would carry. That differs from a
// finished task whose result is an empty object.
Task<Ref<DrawnObject>> DrawnObject::Harvest() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ActivateHarvestVFX() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ActivateBuildVFX() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TweenRotateByOnCompleteCallback(const std::string&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TweenBuildOnUpdateCallback(const std::string&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::YouAreBeingCarried(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::BeDroppedFromCarry(const Footprint&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::YouAreGoingToBeDroppedIntoLootOrbFromCarry() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::DoDamage(float) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::UpdateHP(float) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::TryShowHealthMeter() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateHealthMeter() {
    engine::Pending("garden: board objects");
}

void DrawnObject::DieFromNoHP() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::InRangeToAttack(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::TryClaimForEnemyAction() {
    engine::Pending("garden: board objects");
    return {};
}

// The prefab name is not looked at, and the handle is empty for every name, so creation has to be
// treated as something that can yield no object.
Ref<DrawnObject> DrawnObject::Create(const std::string&, const Ref<SceneObject>&, float, bool) {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::CreateWithPreloadObject(const std::string&, const Ref<SceneObject>&, float, bool) {
    engine::Pending("garden: board objects");
    return {};
}

// The string and the parent are taken by value, where Create takes references. A task that
// suspends can outlive its caller's temporaries, and references to those would then dangle.
Task<Ref<DrawnObject>> DrawnObject::CreateAsync(std::string, Ref<SceneObject>, float, bool) {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::CreateAtPointAndSwoopToFreeCell(const std::string&, Vector2, const Ref<LootOrb>&,
                                                              const Ref<SceneObject>&, bool, float) {
    engine::Pending("garden: board objects");
    return {};
}

Task<Ref<DrawnObject>> DrawnObject::CreateInFreeCell(std::string, Ref<SceneObject>, bool, bool, bool, Vector3, float,
                                                     bool) {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::CreateAndSwoopAndSetCustomLootBundle(const std::string&, Vector2, const std::string&,
                                                                   const Ref<SceneObject>&, bool, float) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::CanCreateObjectPrefab(const std::string&) {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::ShouldSpawnIntoLootOrb(const std::string&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::AttachParticles(const Ref<SceneObject>&, float, float, float) {
    engine::Pending("garden: board objects");
}

Ref<DrawnObject> DrawnObject::DestroyAndReplaceWith(DefinitionRef, bool) {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::CreateTemporaryObject(const std::string&, int, int, const DefinitionRef&) {
    engine::Pending("garden: board objects");
    return {};
}

// The trailing return type is what allows the short name DefinitionRef. A type written before the
// function name is not looked up in the class and would need the DrawnObject:: prefix, whereas
// parameters and trailing types are.
auto DrawnObject::GetTemporaryObjectDef(int, int) -> DefinitionRef {
    engine::Pending("garden: board objects");
    return {};
}

std::string DrawnObject::GetDimensionSuffix(int, int) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SetAsTemporary(const std::string&, const DefinitionRef&, const DefinitionRef&) {
    engine::Pending("garden: board objects");
}

Ref<DrawnObject> DrawnObject::SwapWithOriginal() {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::CreateIcon_ForUI(const std::string&, const IconOptions&) {
    engine::Pending("garden: board objects");
    return {};
}

// Shares its name with the IconOptions overload above; the overlay handle and two flags in the
// argument list select this one.
Ref<DrawnObject> DrawnObject::CreateIcon_ForUI(const std::string&, const Ref<Component_Overlay_DrawnObjectIcon>&, bool,
                                               bool) {
    engine::Pending("garden: board objects");
    return {};
}

Task<Ref<DrawnObject>> DrawnObject::CreateIcon_ForUIAsync(std::string, Ref<Component_Overlay_DrawnObjectIcon>, bool,
                                                          bool) {
    engine::Pending("garden: board objects");
    return {};
}

Task<Ref<DrawnObject>> DrawnObject::CreateIcon_ForInWorldAsync(std::string) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::DestroyDrawnObject_UI_Icon() {
    engine::Pending("garden: board objects");
}

void DrawnObject::TrySell(bool, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::Event_TrySellConfirmed() {
    engine::Pending("garden: board objects");
}

void DrawnObject::DestroyDrawnObject(DeathReasonID) {
    engine::Pending("garden: board objects");
}

void DrawnObject::DestroyDrawnObject_Immediate(DeathReasonID) {
    engine::Pending("garden: board objects");
}

void DrawnObject::DestroyComponent() {
    engine::Pending("garden: board objects");
}

void DrawnObject::CleanUpProjectiles() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnCacheInit() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnCacheReuse() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnCacheRecycle() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RecycleDefaultScale() {
    engine::Pending("garden: board objects");
}

// The result is an empty shared handle, not a record with default fields, so code that writes it
// out has to allow for null.
Shared<SaveData_DrawnObject> DrawnObject::GetSaveDataObject() {
    engine::Pending("garden: board objects");
    return {};
}

// False is returned without reading the record, so the object's fields keep the values they had
// before the call.
bool DrawnObject::InitFromSaveData(const Shared<SaveData_DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::InitCustomLootBundleData(const Shared<SaveData_LootBundle>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SaveDataConvertOriginalDefinition_Universal() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::ShouldSaveToLevelFile() const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::LoadFromSave_Entity(const Shared<SaveData_DrawnObject>&, bool) {
    engine::Pending("garden: board objects");
    return {};
}

Shared<SaveData_DrawnObject> DrawnObject::Create_SaveData(const DefinitionRef&) {
    engine::Pending("garden: board objects");
    return {};
}

DrawnObjects DrawnObject::GetSaveList() {
    engine::Pending("garden: board objects");
    return {};
}

// The vector has no elements, which differs from holding one null record per object; a loop over
// it simply does not run.
std::vector<Shared<SaveData_DrawnObject>> DrawnObject::GetSaveDataForAllDrawnObjects() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ClampAllSavedLootOrbsIntoPlayableBounds() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnCreated() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnEnabled() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Update() {
    engine::Pending("garden: board objects");
}

void DrawnObject::LateUpdate() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnBecameVisible() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnBecameInvisible() {
    engine::Pending("garden: board objects");
}

void DrawnObject::OnDestroyed() {
    engine::Pending("garden: board objects");
}

// TryClaimForMatch asks for Idle or ReservedForMatchRecheck. False makes it refuse the claim
// before the state or highlight is touched. The list only refers to an array that lives until the
// calling expression ends, so it must not be stored.
bool DrawnObject::IsIn(std::initializer_list<MatchStateID>) const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::BuildNodes() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Initialize() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::FindDefinitionByName() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::InitLocalDataFromDefinition_Universal() {
    engine::Pending("garden: board objects");
}

void DrawnObject::InitLocalDataFromDefinition_InLevelOnly() {
    engine::Pending("garden: board objects");
}

// Takes a plain reference, so the caller must already hold a real definition. A DefinitionRef can
// be null, as DefinitionToSearchFor shows by returning nullptr.
void DrawnObject::ResetCountersFrom(const MatchObjectDefinition&) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TakeInitialPlace() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::AddCreationMarkers() {
    engine::Pending("garden: board objects");
}

void DrawnObject::StartFogChestCountdown() {
    engine::Pending("garden: board objects");
}

void DrawnObject::RefreshFogChestMeter() {
    engine::Pending("garden: board objects");
}

void DrawnObject::StopFogChestCountdown() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Update_FirstIdle() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateLifetimeAndTimers() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateDying() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Update_FlyingToUI() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateExchangeLootMeter() {
    engine::Pending("garden: board objects");
}

void DrawnObject::UpdateSorting() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Update_SwoopToCell() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Update_SwoopToOffGridLocation() {
    engine::Pending("garden: board objects");
}

// Glide is named in the trailing position so that it is looked up inside DrawnObject. The method
// is const, so it hands the step back as a value and leaves moving the object to the caller.
auto DrawnObject::GlideTo(Vector2, float, float) const -> Glide {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::SettleInFootprint() {
    engine::Pending("garden: board objects");
}

void DrawnObject::MoveIntoLootOrb() {
    engine::Pending("garden: board objects");
}

bool DrawnObject::TakeTapArrow() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::PlaceTapArrow(const Ref<SceneObject>&, float) {
    engine::Pending("garden: board objects");
}

void DrawnObject::TryStartRevivalTutorial() const {
    engine::Pending("garden: board objects");
}

bool DrawnObject::CanMerge() const {
    engine::Pending("garden: board objects");
    return {};
}

bool DrawnObject::HasRestingScaleInRange() const {
    engine::Pending("garden: board objects");
    return {};
}

std::string DrawnObject::HighlightPrefabName(std::string_view) const {
    engine::Pending("garden: board objects");
    return {};
}

Ref<SceneObject> DrawnObject::AttachHighlight(const std::string&) const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ShowSelectionTip() const {
    engine::Pending("garden: board objects");
}

auto DrawnObject::DefinitionToSearchFor(const MetaCell&) const -> DefinitionRef {
    engine::Pending("garden: board objects");
    return {};
}

Task<> DrawnObject::RunUpdate_MatchingAsync() {
    engine::Pending("garden: board objects");
    return {};
}

Task<> DrawnObject::Update_Matching() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::Update_Matching_MatchSlaveUpdate() {
    engine::Pending("garden: board objects");
}

Task<> DrawnObject::Update_Matching_CheckForFinaleReadiness() {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::AbortMatch() {
    engine::Pending("garden: board objects");
}

void DrawnObject::ReportMatch(const std::string&, const DefinitionRef&) {
    engine::Pending("garden: board objects");
}

Ref<DrawnObject> DrawnObject::CreateMainOutput(const std::string&, const MergeOrigin&) {
    engine::Pending("garden: board objects");
    return {};
}

Ref<DrawnObject> DrawnObject::Update_Matching_HandleChanceDrops(const MergeOrigin&, const std::vector<std::string>&) {
    engine::Pending("garden: board objects");
    return {};
}

// MergeOrigin and the definition come by value, while the plain functions around it take
// MergeOrigin by const reference. The copies would stay valid across a suspension.
Task<> DrawnObject::Update_Matching_HandleExcessInputs(MergeOrigin, DefinitionRef) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::RecordMatchOutput(const Ref<DrawnObject>&, const MergeOrigin&) {
    engine::Pending("garden: board objects");
}

Task<> DrawnObject::TreatAsBonusDrop(Ref<DrawnObject>) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::HandletDragonPowerDeltaForCurrentMatch(const Ref<DrawnObject>&) const {
    engine::Pending("garden: board objects");
}

void DrawnObject::MatchCreated_UpdateDup(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RecordDragOrigin() {
    engine::Pending("garden: board objects");
}

void DrawnObject::Retarget(Footprint, bool, bool, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::PreviewTarget(bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::ClearPreviews(const Footprint&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::SetRaisedOverStorehouse(bool) {
    engine::Pending("garden: board objects");
}

bool DrawnObject::IsStorableEgg() const {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::BounceOffFullStorehouse(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::FlyIntoStorehouse(const Ref<DrawnObject>&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::PlayArrivalEffects(const Ref<SceneObject>&, float, bool) {
    engine::Pending("garden: board objects");
}

void DrawnObject::StripForIcon() {
    engine::Pending("garden: board objects");
}

// An empty handle is returned rather than this object, so a caller cannot assume that the result
// and the object it called are the same.
Ref<DrawnObject> DrawnObject::BecomeIconIn(const std::string&, const IconOptions&) {
    engine::Pending("garden: board objects");
    return {};
}

void DrawnObject::ShowSellConfirmation(bool) {
    engine::Pending("garden: board objects");
}

Vector3 DrawnObject::PositionToSave() const {
    engine::Pending("garden: board objects");
    return {};
}

// The method is const and the record is a mutable reference, so any output travels through the
// parameter while the object itself stays unchanged. A caller must supply an existing record.
void DrawnObject::SaveCounters(SaveData_DrawnObject&) const {
    engine::Pending("garden: board objects");
}

void DrawnObject::SaveComponents(SaveData_DrawnObject&) const {
    engine::Pending("garden: board objects");
}

// The record is a non-const reference here, unlike in RestoreCounters, so the signature permits
// changes to the saved data as well as to the object.
void DrawnObject::RestoreIdentity(SaveData_DrawnObject&) {
    engine::Pending("garden: board objects");
}

void DrawnObject::RestoreCounters(const SaveData_DrawnObject&) {
    engine::Pending("garden: board objects");
}

// Takes the shared handle rather than a reference to the record, so unlike RestoreCounters it can
// be passed null, and it reports its outcome as a bool.
bool DrawnObject::RestoreComponents(const Shared<SaveData_DrawnObject>&) {
    engine::Pending("garden: board objects");
    return {};
}
