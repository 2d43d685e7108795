/*
 * Marks a cell as the keyhole of a group of fog and shows there a dark silhouette of the object
 * that fits it. MakeCellKeyhole writes the key and the group to the anchor cell and then builds
 * the silhouette, which takes its group from that cell and creates an indicator above itself.
 * Paying for the key object unlocks the dungeon of that group. The indicator is an object of its
 * own, so the silhouette removes it when it is destroyed.
 */
#include "garden/board/fog/cloud_dungeon.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/maps/map_data.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(Component_KeyIndicator);

namespace {

constexpr Color kSilhouette{0, 0, 0, 0.5f};
constexpr float kIndicatorGap = 0.4f;
constexpr float kIndicatorZPush = -2;

} // namespace

void Component_KeyIndicator::Describe(Fields& fields) {
    fields.Add("aliveColor", aliveColor);
    fields.Add("deadColor", deadColor);
    fields.Add("spriteRenderer", spriteRenderer);
    fields.Add("particles", particles);
    fields.Add("pendingUnlockParticles", pendingUnlockParticles);
}

void Component_KeyIndicator::ShowAlive(bool alive) {
    if (spriteRenderer)
        spriteRenderer->SetColor(alive ? aliveColor : deadColor);
    if (particles)
        particles->SetActive(alive);
}

void Component_KeyIndicator::ShowPending(bool pending) {
    if (pendingUnlockParticles)
        pendingUnlockParticles->SetActive(pending);
}

void Component_KeyIndicator::ShowInfoPopup() {
    SceneUIController::ShowPopup("InWorld/WorldUI_KeyObject_Popup", Object()->Position());
}

// Reaches the object and its direct children, not deeper ones. The sorting order goes up by one on
// each call, so this is meant to run once for an object.
void Component_KeyObject::SetupSilhouetteVisuals() {
    std::vector<Ref<SceneObject>> parts = Object()->Children();
    parts.push_back(Object());
    for (const Ref<SceneObject>& part : parts) {
        if (const auto sprite = part->GetComponent<engine::Sprite>()) {
            sprite->SetColor(kSilhouette);
            sprite->SetSortingOrder(sprite->GetSortingOrder() + 1);
        }
    }
}

void Component_KeyObject::OnAwake() {
    SetupSilhouetteVisuals();
    if (!drawnObject)
        drawnObject = GetComponent<DrawnObject>();

    const engine::Quaternion rotation = Object()->LocalRotation();
    // The bounds are measured with the rotation taken out, so a tilted object does not give a
    // different top, and the rotation is put back straight after.
    Object()->SetLocalEulerAngles(Vector3(0));
    const float top = Globals::GetTotalBounds(Object()).Max().y;
    Object()->SetLocalRotation(rotation);

    const Ref<DrawnObject> indicator = DrawnObject::Create("Element_Cloud_key_Activity");
    indicator->SetRootPosition(drawnObject->X(), top + kIndicatorGap, drawnObject->Z() + kIndicatorZPush);
    m_keyIndicator = indicator->GetComponent<Component_KeyIndicator>();

    // Without colliders the silhouette cannot be hit by physics queries.
    for (const auto& collider : GetComponentsInChildren<engine::Collider>(true))
        Destroy(collider);
}

// The silhouette itself is not removed here, and the argument makes no difference.
void Component_KeyObject::PayUnlockKeyObject(bool /*consume*/) const {
    CloudDungeon::UnlockCloudDungeon(fogGroupId);
}

void Component_KeyObject::OnDestroyed() {
    if (const auto indicator = m_keyIndicator ? m_keyIndicator->GetComponent<DrawnObject>() : nullptr)
        indicator->DestroyDrawnObject(DeathReasonID::PurposeFulfilled);
}

// Calls the given method on the indicator, and drops the notice if there is none.
void Component_KeyObject::Tell(void (Component_KeyIndicator::*notice)()) const {
    if (m_keyIndicator)
        (*m_keyIndicator.*notice)();
}

// Compares prefab names and not definitions, so two definition objects with the same name count as
// the same key. A missing object or a cell without a key gives false.
bool CloudDungeon::FitsKeyhole(const Ref<DrawnObject>& possibleKey, const Ref<const Cell>& keyholeCell) {
    const Shared<MatchObjectDefinition>& key = keyholeCell->KeyObjectDefinition;
    return possibleKey && key && possibleKey->Definition->PrefabName == key->PrefabName;
}

// Returns the first match in the board's order, or null if the group has no keyhole. The board
// must exist.
Ref<Cell> CloudDungeon::FindKeyholeCellForFogId(FogGroupID fogId) {
    for (const Ref<Cell>& cell : Board::Instance()->AllCells) {
        if (cell->IsKeyhole && cell->KeyedFogGroupId == fogId)
            return cell;
    }
    return nullptr;
}

// The key definition must not be null, as its prefab name is read. It is read from the cell,
// because the parameter has been moved from by then.
void CloudDungeon::MakeCellKeyhole(const MetaCell& metaCell, FogGroupID fogId,
                                   Shared<MatchObjectDefinition> keyDefinition) {
    const Ref<Cell> anchor = metaCell.Anchor();
    // The flag and the group must be set before CreateSilhoutte runs, which copies the group only
    // from an anchor that is already a keyhole.
    anchor->IsKeyhole = true;
    anchor->KeyedFogGroupId = fogId;
    anchor->KeyObjectDefinition = std::move(keyDefinition);
    Cell::NoteSavedChange();
    anchor->KeyObjectSilhoutte = CreateSilhoutte(anchor->KeyObjectDefinition->PrefabName, metaCell);
    if (anchor->Dead())
        anchor->KeyObjectSilhoutte->MakeDead();
}

Ref<Component_KeyObject> CloudDungeon::CreateSilhoutte(const std::string& name, const MetaCell& atCell) {
    const Ref<DrawnObject> silhouette = DrawnObject::Create(name);
    silhouette->SetRootPosition(atCell.Center);
    silhouette->InitAsKeyhole();

    const auto key = silhouette->Object()->AddComponent<Component_KeyObject>();
    key->drawnObject = silhouette;
    if (atCell.Anchor() && atCell.Anchor()->IsKeyhole)
        key->fogGroupId = atCell.Anchor()->KeyedFogGroupId;
    // Comes after the fields are set, because the indicator is placed by the position of
    // drawnObject.
    key->OnAwake();
    return key;
}

// Both conditions must hold for the same tile. Death is read from the map data and not from the
// cells, while fog comes from the board's fog map.
bool CloudDungeon::IsThereAnyCellWithFogAndDead() {
    const Board& board = *Board::Instance();
    return std::ranges::any_of(board.m_mapData->DeathDict, [&](const auto& entry) {
        const auto& [index, tile] = entry;
        return tile && tile->DeadLevelValue != 0 && board.m_fogMap->FoggedAt(index.x, index.y);
    });
}
