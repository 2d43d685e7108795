// The functions of Globals that work on the board and its objects.

#include "core/globals/globals.h"
#include "core/globals/icon_conversion.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/shadow_companion.h"
#include "garden/extras/drawn_touch_object.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/floating_text.h"

namespace {

constexpr int kAnyDistance = -1;
// Subtracted from z in JumpDropToFreeMetaCell_OrShoveIntoOrb, so particles for an object at z 0
// appear at z -0.5.
constexpr float kDropParticlesLift = 0.5f;
// Seconds that Specific_ThrowDragonPowerFloatingText waits when the owner is a being; any other
// owner gets the shorter delay below.
constexpr float kBeingPowerTextDelay = 4;
constexpr float kObjectPowerTextDelay = 2;

// Tells the two public families of moves apart: the "Free" functions pass Free, the "Near" one
// passes AlsoOccupied, and MoveDrop does the rest for both.
enum class Room { Free, AlsoOccupied };

// Searches from the object's present position for a block as large as its definition says, so a 2
// by 1 object asks for two tiles side by side. Dead cells are refused in either mode; Room only
// decides whether occupied cells count too. The result can be null.
Shared<MetaCell> FindFootprintFor(const DrawnObject& obj, Room room, bool allowStickyCells) {
    constexpr bool kAllowOverlapOfCenter = true;
    constexpr bool kAllowDeadCells = false;
    return Board::Instance()->GetMetaCellNear(
        obj.Position2D(), 1, 1, kAllowOverlapOfCenter, kAnyDistance, obj.Definition->WidthInTiles,
        obj.Definition->HeightInTiles, CellProximitySearchTypeID::PreferCloser, CellAdjacencySearchTypeID::AllowAll,
        kAllowDeadCells, room == Room::AlsoOccupied, allowStickyCells);
}

// Shared by the moves to a free or near cell. An object that keeps its birth point is left alone,
// one that needs no cell goes to an empty world point, and the others claim a block of cells. A
// Jump sets the position at once; any other move type swoops.
void MoveDrop(const Ref<DrawnObject>& obj, ObjectPlacementMoveTypeID moveType, Room room, bool allowStickyCells) {
    if (obj->Definition->KeepAtBirthPoint)
        return;
    const bool jumps = moveType == ObjectPlacementMoveTypeID::Jump;

    // Off the grid neither room nor allowStickyCells is consulted, so the "Free" and "Near" moves
    // treat such an object alike.
    if (!obj->RequiresCellPlacement()) {
        const Vector2 point = Board::Instance()->GetEmptyWorldPointNear(
            obj->Position2D(), kAnyDistance, CellProximitySearchTypeID::PreferCloser, false, obj);
        if (jumps)
            obj->SetRootPosition(point);
        else
            obj->SwoopOffGridTo(point.x, point.y, false, false);
        return;
    }

    const Shared<MetaCell> footprint = FindFootprintFor(*obj, room, allowStickyCells);
    // With no block found the object stays where it is and claims nothing. The caller gets no sign
    // of this, since the function returns void.
    if (!footprint)
        return;
    // The cells are claimed before the object moves. TrySwitchToSwooping is given no destination,
    // unlike SwoopOffGridTo above, so keep this order.
    obj->OccupyMetaCell(footprint);
    if (jumps)
        obj->SetRootPosition(footprint->Center);
    else
        obj->TrySwitchToSwooping();
}

// True only for an object whose root exists and hangs under no parent. An object without a root
// fails the test as well.
bool StandsOnItsOwn(const Ref<DrawnObject>& obj) {
    return obj->Root() && !obj->Root()->Parent();
}

// Something carried or contained stands for the object that holds it.
Ref<DrawnObject> OutermostObjectOf(const Ref<DrawnObject>& obj) {
    if (StandsOnItsOwn(obj))
        return obj;
    // Climbs to the top of the scene hierarchy and takes the first drawn object found there that
    // stands on its own. If none does, the object asked about is returned, so a non-null argument
    // gives a non-null result.
    for (const Ref<DrawnObject>& candidate : obj->Object()->Root()->GetComponentsInChildren<DrawnObject>()) {
        if (StandsOnItsOwn(candidate))
            return candidate;
    }
    return obj;
}

// Tests for null before Verify, which makes it usable on a reference kept across a wait, when the
// object may have gone.
bool IsValid(const Ref<DrawnObject>& obj) {
    return obj && obj->Verify();
}

// Gathers what ChangeSpriteRenderToImageAndSetLayer and ConvertText both need. A body without a
// definition is still accepted: it counts as no nest and has an empty prefab name.
IconConversion IconConversionOf(const DrawnObject& body) {
    const bool isNest = body.Definition && body.Definition->HasCategory(CategoryID::Nests);
    return {body.Root(), body.LocalPositionAnimTarget(), isNest,
            body.Definition ? body.Definition->PrefabName : std::string()};
}

} // namespace

Ref<Monster> Globals::GetRandomMonsterFromList(const std::vector<Ref<DrawnObject>>& objects) {
    // Filters a copy, because the caller's list must keep its nulls and other objects. The draw is
    // then among monsters alone: from a list of null, a chest and two monsters, one of the two
    // monsters is picked. A monster listed twice stays in twice and is drawn more often.
    std::vector<Ref<DrawnObject>> monsters = objects;
    std::erase_if(monsters, [](const Ref<DrawnObject>& obj) { return !obj || !obj->IsAMonster(); });
    return RandomElement(monsters).As<Monster>();
}

Vector3 Globals::WideLevelBoundsCheck(const Shared<MatchObjectDefinition>& definition, Vector3 position) {
    // Outside a level or home the board is null, which makes the check below accept the position
    // unchanged.
    const Ref<Board> board = Game::InLevelOrHome() ? Board::Instance() : nullptr;
    return WideLevelBoundsCheck(board.Get(), definition, position);
}

Vector3 Globals::WideLevelBoundsCheck(const Board* board, const Shared<MatchObjectDefinition>& definition,
                                      Vector3 position) {
    // The board is dereferenced only when the check fails, and it cannot fail with a null board.
    // Changing the null rule in WithinWideLevelBounds would break this line.
    return WithinWideLevelBounds(board, definition, position) ? position
                                                              : Vec3(board->GetRandomPointOnInternalGridJoint());
}

// Without a board or a definition there is nothing to measure against, so the position passes. A
// definition that may drop far out of bounds is held only to the sanity range, applied to x, y and
// z separately; all others must lie within the board's wide bounds.
bool Globals::WithinWideLevelBounds(const Board* board, const Shared<MatchObjectDefinition>& definition,
                                    Vector3 position) {
    if (!board || !definition)
        return true;
    constexpr RangeF kSane = k_CRAZY_FLOAT_POSITION_CHECK_RANGE;
    return definition->CanDropFarOutOfBounds
               ? kSane.Contains(position.x) && kSane.Contains(position.y) && kSane.Contains(position.z)
               : board->InWideBounds_WorldSpace(position);
}

void Globals::RemoveShadows(const Ref<DrawnObject>& obj) {
    for (const auto& shadow : obj->Root()->GetComponentsInChildren<ShadowCompanion>())
        shadow->TurnOffShadow();
}

// An empty name means no loot and gives null without a lookup; any other name goes to the call
// that may create the table.
Shared<LootTable> Globals::TryGetLoot(std::string_view lootName) {
    return lootName.empty() ? nullptr : LootTable::GetLoot_CreateIfNecessary(std::string(lootName));
}

// Colliders come first and the grid second. The cell is tried only if no collider lies under the
// point: a collider without a drawn object, or one whose object is dead or in fog, ends the search
// with null.
Ref<DrawnObject> Globals::GetObjectUnderScreenPoint(float screenX, float screenY) {
    const Vector2 point = CameraManager::Camera()->ScreenToWorldPoint(Vector2(screenX, screenY));
    if (const auto collider = engine::Physics::OverlapPoint(point)) {
        const Ref<DrawnObject> hit = collider->GetComponent<DrawnObject>();
        // Death and fog are tested on the object that was hit, not on the holder that
        // OutermostObjectOf may return in its place.
        return hit && !hit->Dead() && !hit->InFog() ? OutermostObjectOf(hit) : nullptr;
    }
    const Ref<Cell> cell = Game::InLevelOrHome() ? Board::Instance()->GetCell(point.x, point.y) : nullptr;
    return cell && !cell->Fogged() ? cell->Occupant() : nullptr;
}

// Reports every hit as it is, with no test for death or fog and no step up to the holder, unlike
// GetObjectUnderScreenPoint. Objects without a definition are left out, except touch objects when
// getDrawnTouchObject is set.
std::vector<Ref<DrawnObject>> Globals::GetObjectsUnderWorldPoint(float worldX, float worldY, bool getDrawnTouchObject) {
    std::vector<Ref<DrawnObject>> objects;
    for (const auto& collider : engine::Physics::OverlapPointAll({worldX, worldY})) {
        const Ref<DrawnObject> hit = collider->GetComponent<DrawnObject>();
        if (hit && (hit->Definition || (getDrawnTouchObject && hit.Is<DrawnTouchObject>())))
            objects.push_back(hit);
    }
    return objects;
}

void Globals::ChangeSpriteRenderToImageAndSetLayer(const Ref<DrawnObject>& body,
                                                   const Ref<Component_Overlay_DrawnObjectIcon>& /*bindRoot*/,
                                                   std::vector<Ref<engine::Image>>& cachedImgs,
                                                   std::vector<Ref<engine::RigGraphic>>& cachedSpines) {
    // Both lists are emptied before the null test, so a null body leaves the caller with empty
    // lists and not with those of an earlier icon.
    cachedImgs.clear();
    cachedSpines.clear();
    if (!body)
        return;
    IconConversion conversion = IconConversionOf(*body);
    conversion.ConvertAll();
    cachedImgs = std::move(conversion.images);
    cachedSpines = std::move(conversion.rigs);
}

// Converts the text alone and hands nothing back. The body must not be null, as it is dereferenced
// without a test.
void Globals::ConvertText(const Ref<DrawnObject>& body) {
    IconConversionOf(*body).ConvertText();
}

void Globals::MoveDropToFreeMetaCell(const Ref<DrawnObject>& obj, ObjectPlacementMoveTypeID moveType,
                                     bool allowStickyCells) {
    MoveDrop(obj, moveType, Room::Free, allowStickyCells);
}

void Globals::MoveDropToNearMetaCell(const Ref<DrawnObject>& obj, ObjectPlacementMoveTypeID moveType,
                                     bool allowStickyCells) {
    MoveDrop(obj, moveType, Room::AlsoOccupied, allowStickyCells);
}

void Globals::SwoopDropToFreeMetaCell(const Ref<DrawnObject>& obj) {
    MoveDropToFreeMetaCell(obj, ObjectPlacementMoveTypeID::Swoop);
}

void Globals::JumpDropToFreeMetaCell(const Ref<DrawnObject>& obj) {
    MoveDropToFreeMetaCell(obj, ObjectPlacementMoveTypeID::Jump);
}

// Here the caller chooses the cell, so no search is made. An object that keeps its birth point
// returns first and is not even moved to startingPosition.
void Globals::SwoopDropToMetaCell(const Ref<DrawnObject>& obj, const Shared<MetaCell>& target,
                                  Vector3 startingPosition) {
    if (obj->Definition->KeepAtBirthPoint)
        return;
    // Must come before the swoop, which then sets out from this point and not from wherever the
    // object was created.
    obj->SetRootPosition(Vec2(startingPosition));
    if (obj->Definition->RequiresCellPlacement) {
        obj->OccupyMetaCell(target);
        obj->TrySwitchToSwooping();
    } else {
        obj->SwoopOffGridTo(target->X(), target->Y(), false, false);
    }
}

// Returns the object that ended up on the board: obj itself if there was room, otherwise a loot
// orb made from it. In the second case obj is destroyed, so callers must go on with the result and
// drop their own reference.
Ref<DrawnObject> Globals::MoveDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                bool wasObjectCreatedThisFrame,
                                                                ObjectPlacementMoveTypeID moveType) {
    if (!Board::Instance()->BoardTooFullFor(obj->Definition)) {
        MoveDropToFreeMetaCell(obj, moveType);
        return obj;
    }
    // The orb is built from the instance, so an object made in this frame is initialised first.
    // For the same reason obj is destroyed only after the orb exists and has been moved.
    if (wasObjectCreatedThisFrame)
        obj->MainInitialization();
    const Ref<DrawnObject> orb = LootOrb::CreateFromInstance(obj);
    MoveDropToFreeMetaCell(orb, moveType);
    if (wasObjectCreatedThisFrame)
        obj->DestroyDrawnObject_Immediate();
    else
        obj->DestroyDrawnObject();
    return orb;
}

Ref<DrawnObject> Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                 bool wasObjectCreatedThisFrame) {
    return MoveDropToFreeMetaCell_OrShoveIntoOrb(obj, wasObjectCreatedThisFrame, ObjectPlacementMoveTypeID::Swoop);
}

// The particles are placed around the returned object, because obj may have been replaced by an
// orb. A jump sets the position at once, so it can be read straight after the call.
Ref<DrawnObject> Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                bool wasObjectCreatedThisFrame,
                                                                const Ref<SceneObject>& particlesPrefab,
                                                                bool parentParticles, bool shakeCameraVerticalImpact) {
    const Ref<DrawnObject> placed =
        MoveDropToFreeMetaCell_OrShoveIntoOrb(obj, wasObjectCreatedThisFrame, ObjectPlacementMoveTypeID::Jump);
    const Vector3 at = placed->Object()->Position();
    const Ref<SceneObject> particles = CreateFromPrefabAt(particlesPrefab, at.x, at.y, at.z - kDropParticlesLift);
    // A null prefab yields no particles, yet the camera shake below still happens. When parented,
    // the particles become siblings of the placed object and not its children.
    if (particles && parentParticles)
        particles->SetParent(placed->Object()->Parent());
    if (shakeCameraVerticalImpact)
        GameTween::ShakeCamera_VerticalImpact();
    return placed;
}

void Globals::HandleCurrencyRemainderCreation(Vector3 startLocation, std::string_view remainderPrefab,
                                              float remainder) {
    // On a full board the remainder is given up before anything is created.
    if (Board::Instance()->BoardTooFullFor(remainderPrefab))
        return;
    const auto made = DrawnObject::CreateAtPointAndSwoopToFreeCell(std::string(remainderPrefab), Vec2(startLocation));
    if (!made)
        return;
    // A loot orb would hold the object at its full worth.
    if (made->Definition->PrefabName != remainderPrefab) {
        made->DestroyDrawnObject_Immediate();
        return;
    }
    made->SetStrength(remainder);
    made->SetLabel("x" + engine::ToText(remainder));
}

// A coroutine, so the owner is taken by value: the local reference points at the copy in its own
// frame and holds through the wait. Nothing is shown unless the owner is valid, the headline style
// is OverallDelta and the game is in a home area.
Task<> Globals::Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject> dragonPowerOwnerToShowOver, int deltaToShow) {
    const Ref<DrawnObject>& owner = dragonPowerOwnerToShowOver;
    if (!IsValid(owner) || DrawnObject::DragonPowerHeadlineStyle != DragonPowerHeadlineStyleID::OverallDelta ||
        !Game::InAHomeArea())
        co_return;
    // Saved before the wait, since the owner may be gone afterwards; the text then appears where
    // it last stood. An owner that is still valid is followed to its new position.
    const Vector3 lastSeenAt = owner->Object()->Position();
    co_await WaitSeconds(owner->IsABeing() ? kBeingPowerTextDelay : kObjectPowerTextDelay);
    // Asked again because the player may have left the home area during the wait.
    if (Game::InAHomeArea()) {
        const Vector3 place = IsValid(owner) ? owner->Object()->Position() : lastSeenAt;
        co_await FloatingText::CreateDragonPowerUpAtLocation(place, deltaToShow);
    }
}
