/*
 * Every function here passes the same text to engine::Pending and does no work of its own; those
 * with a result then return a value-initialised one, which is a null reference, an empty list or
 * zero for the plain number. No argument is read. Apart from the first, the functions have the
 * signatures of those in globals_board.cpp, so one program cannot link both sets of definitions.
 */
#include "core/globals/globals.h"

#include "engine/core/pending.h"

float Globals::k_minDragonPowerMultiplierToDropT2ProxyChest() {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<Monster> Globals::GetRandomMonsterFromList(const std::vector<Ref<DrawnObject>>&) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Vector3 Globals::WideLevelBoundsCheck(const Shared<MatchObjectDefinition>&, Vector3) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

void Globals::RemoveShadows(const Ref<DrawnObject>&) {
    engine::Pending("garden: helpers of Globals");
}

// The result is null for every name, not just for an empty one.
Shared<LootTable> Globals::TryGetLoot(std::string_view) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

Ref<DrawnObject> Globals::GetObjectUnderScreenPoint(float, float) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

std::vector<Ref<DrawnObject>> Globals::GetObjectsUnderWorldPoint(float, float, bool) {
    engine::Pending("garden: helpers of Globals");
    return {};
}

// The two lists are left as the caller passed them, whereas the function of this signature in
// globals_board.cpp empties them first.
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

void Globals::SwoopDropToMetaCell(const Ref<DrawnObject>&, const Shared<MetaCell>&, Vector3) {
    engine::Pending("garden: helpers of Globals");
}

// Returns a null reference, so a caller that goes on with the placed object has to test it.
Ref<DrawnObject> Globals::MoveDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>&, bool,
                                                                ObjectPlacementMoveTypeID) {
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

// An ordinary function and not a coroutine, as it uses return: the body runs during the call, and
// the caller receives a default Task.
Task<> Globals::Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject>, int) {
    engine::Pending("garden: helpers of Globals");
    return {};
}
