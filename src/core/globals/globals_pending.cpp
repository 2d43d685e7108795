#include "core/globals/globals.h"

#include "engine/core/pending.h"

float Globals::k_minDragonPowerMultiplierToDropT2ProxyChest() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::LoadGlobalVariables() {
    engine::Pending("garden: helpers of Globals");
}

Ref<Monster> Globals::GetRandomMonsterFromList(const std::vector<Ref<DrawnObject>>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Vector3 Globals::GetScreenCenterInScreenSpace() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Vector3 Globals::GetScreenCenterInWorldSpace() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Rect Globals::GetScreenSpaceRectByRatio(float, float, float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Rect Globals::GetWorldSpaceRectOfScreenByRatio(float, float, float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

float Globals::DistanceBetween(const Ref<SceneObject>&, const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Vector3 Globals::InfinityAndNaNCheck(Vector3) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Vector3 Globals::WideLevelBoundsCheck(const MatchObjectDefinition*, Vector3) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::SetLocalScaleToXOnLargestSide(const Ref<SceneObject>&, float) {
    engine::Pending("garden: helpers of Globals");
}

Bounds Globals::GetUITotalBounds(const Ref<SceneObject>&, const std::vector<Ref<engine::Image>>&,
                                 const std::vector<Ref<engine::RigGraphic>>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Bounds Globals::GetSpriteTotalBounds(const std::vector<Ref<engine::Sprite>>&,
                                     const std::vector<Ref<engine::Renderer>>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Bounds Globals::GetTotalBounds(const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Bounds Globals::GetTotalColliderBounds(const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

std::vector<Ref<SceneObject>> Globals::GetChildren(const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::SetVisibility(const Ref<SceneObject>&, bool) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::SetSortingLayerOnAll(const Ref<SceneObject>&, std::string_view) {
    engine::Pending("garden: helpers of Globals");
}

Shared<engine::Material> Globals::SetMaterialOnAll(const Ref<SceneObject>&, const Shared<engine::Material>&,
                                                   MaterialTypeID, MaterialTypeID) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::RemoveAllParticleSystemsFrom(const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::RemoveShadows(const Ref<DrawnObject>&) {
    engine::Pending("garden: helpers of Globals");
}

Shared<engine::Material> Globals::UI_UberShop_GrayMat() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Shared<engine::Material> Globals::HSV_BLACK_Material() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::CreateFromPrefabAt(const Ref<SceneObject>&, float, float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::CreateFromPrefabAt(std::string_view, float, float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::CreateFromPrefabAt(std::string_view, Vector3, engine::Quaternion) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Task<Ref<SceneObject>> Globals::CreateFromPrefabAtAsync(std::string, Vector3) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::CreateFromSceneObject(const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::CreateParticlesOverUI(std::string_view, const Ref<SceneObject>&, const Ref<SceneObject>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Shared<LootTable> Globals::TryGetLoot(std::string_view) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<DrawnObject> Globals::GetObjectUnderScreenPoint(float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<SceneObject> Globals::GetSceneObjectUnderScreenPoint(float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

std::vector<Ref<DrawnObject>> Globals::GetObjectsUnderWorldPoint(float, float, bool) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::ChangeSpriteRenderToImageAndSetLayer(const Ref<DrawnObject>&,
                                                   const Ref<Component_Overlay_DrawnObjectIcon>&,
                                                   std::vector<Ref<engine::Image>>&,
                                                   std::vector<Ref<engine::RigGraphic>>&) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::ConvertText(const Ref<DrawnObject>&) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::MoveDropToFreeMetaCell(const Ref<DrawnObject>&, ObjectPlacementMoveTypeID, bool) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::MoveDropToNearMetaCell(const Ref<DrawnObject>&, ObjectPlacementMoveTypeID, bool) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::SwoopDropToFreeMetaCell(const Ref<DrawnObject>&) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::JumpDropToFreeMetaCell(const Ref<DrawnObject>&) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::SwoopDropToMetaCell(const Ref<DrawnObject>&, const MetaCell&, Vector3) {
    engine::Pending("garden: helpers of Globals");
}

Ref<DrawnObject> Globals::MoveDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>&, bool,
                                                                ObjectPlacementMoveTypeID) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<DrawnObject> Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>&, bool) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<DrawnObject> Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>&, bool, const Ref<SceneObject>&,
                                                                bool, bool) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::HandleCurrencyRemainderCreation(Vector3, std::string_view, float) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::WaitThenDo(float, std::function<void()>, bool) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::PlayFireworks(int) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::PlayFireworksAt(int, Vector2) {
    engine::Pending("garden: helpers of Globals");
}

void Globals::PlaySingleFireworkAt(bool, Vector2) {
    engine::Pending("garden: helpers of Globals");
}

Task<> Globals::Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject>, int) {
    engine::Pending("garden: helpers of Globals");
    return {};
}
