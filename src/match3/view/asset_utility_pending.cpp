/*
 * Defines loading, pooling and creation operations of AssetUtility that all do the same: call
 * engine::Pending with one shared label, then return an empty result where there is one. No
 * argument is used and no state is kept. Several of these members are also defined in
 * asset_utility.cpp, so the two cannot be linked into one program.
 */
#include "match3/view/asset_utility.h"

#include "engine/core/pending.h"

namespace match3 {

// Gives the same empty Ref that the header promises for an unknown path, so a caller cannot tell
// the two cases apart.
Ref<SceneObject> AssetUtility::InstantiatePrefab(std::string_view, bool) {
    engine::Pending("match3: views");
    return {};
}

// There is no co_await or co_return here, so this is an ordinary function: engine::Pending is
// called during the call itself, not when the task is awaited. The task returned is a default one
// with no coroutine behind it, and the token is not looked at.
Task<Ref<SceneObject>> AssetUtility::InstantiatePrefabAsync(std::string, bool, engine::CancellationToken) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::LoadAsset(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

// Runs at once as well, for the same reason.
Task<Ref<SceneObject>> AssetUtility::LoadAssetAsync(std::string, engine::CancellationToken) {
    engine::Pending("match3: views");
    return {};
}

// The prefab cache is local to asset_utility.cpp, so there is nothing to empty here.
void AssetUtility::cleanPrefabCache() {
    engine::Pending("match3: views");
}

// The object is neither pooled nor destroyed; it stays with whoever holds it.
void AssetUtility::PoolDestroy(const Ref<SceneObject>&, float, bool) {
    engine::Pending("match3: views");
}

// This and the creators below return an empty Ref rather than throw TemplateError.
Ref<Element> AssetUtility::CreateElement(const Shared<ElementModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<Obstacle> AssetUtility::CreateObstacle(const Shared<ObstacleModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<Addition> AssetUtility::CreateAddition(const Shared<AdditionModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<OutBubbleNozzle> AssetUtility::CreateOutBubbleNozzle(const Shared<OutBubbleNozzleModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<CurtainView> AssetUtility::CreateCurtain(const Shared<CurtainModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateBubble(bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<JamView> AssetUtility::CreateJamView(const Ref<CellModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<DyeRugView> AssetUtility::CreateDyeRug(const Shared<DyeRug>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<RoadNodeView> AssetUtility::CreateRoadNodeView(const Shared<RoadNodeModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<BorderView> AssetUtility::CreateBorderView(const Shared<BorderModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateWaterView() {
    engine::Pending("match3: views");
    return {};
}

Ref<PortalView> AssetUtility::CreatePortal(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<PortalView> AssetUtility::CreatePortalIn(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<PortalView> AssetUtility::CreatePortalOut(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateExit(const Ref<CellModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateExit(int, int) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateArrowDown(const Ref<CellModel>&, Vector2) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateConveyor(std::string_view, GridPosition, Vector2, bool, bool) {
    engine::Pending("match3: views");
    return {};
}

// A name selects this overload, which returns a scene object; a CollectionModel selects the next,
// which returns the Collection component.
Ref<SceneObject> AssetUtility::CreateCollection(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

Ref<Collection> AssetUtility::CreateCollection(const Shared<CollectionModel>&) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateButtonLine() {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateLightRoad() {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateSelectAnim() {
    engine::Pending("match3: views");
    return {};
}

// An empty result is part of this one's contract, so its callers have to allow for it anyway.
Ref<ComboAnim> AssetUtility::CreateComboAnim() {
    engine::Pending("match3: views");
    return {};
}

Ref<CurveTemplate> AssetUtility::CreateCurveTemplate(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateUsePropAnim(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> AssetUtility::CreateStarStampAnim() {
    engine::Pending("match3: views");
    return {};
}

Shared<engine::Picture> AssetUtility::CreateTutorImage(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

Shared<engine::Picture> AssetUtility::GetSkinEditSpriteWithName(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

// Returns an empty picture without logging an error.
Shared<engine::Picture> AssetUtility::CreateSkinImage(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

// Also an ordinary function that returns a default task.
Task<Ref<SceneObject>> AssetUtility::CreateTargetSpine(TargetType) {
    engine::Pending("match3: views");
    return {};
}

// Addition::ShowCollectAnim takes the empty Ref to mean that nothing flies: it calls
// ShowWithoutFlight on the goal and returns false. The second parameter's default is given in the
// header and may not be repeated here.
Ref<SceneObject> AssetUtility::CreateFlyingTargetByTargetModel(const Shared<TargetModel>&,
                                                               const Shared<ElementModel>&) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
