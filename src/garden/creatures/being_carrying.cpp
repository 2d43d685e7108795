/*
 * Carries an item to a free spot and puts it down. CarryAndDrop starts the job, and
 * BeingUpdate_DropItem then runs it frame by frame: pause, pick a spot, walk, drop.
 * m_metaCellToTravelTo holds the chosen spot between the steps, and a spot that is lost or taken
 * sends the creature back to the pause. TryForceDropCarriedItem skips the walk and settles the
 * matter at once.
 */
#include "garden/creatures/being.h"

#include "core/globals/globals.h"
#include "data/loot/loot_orb.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/creature_definitions.h"

namespace {

constexpr int kAnyDistance = -1;
constexpr float kChanceToTidyAwayFromHome = 0.5f;

// An object that needs no cell placement asks for a single cell, whatever its size in tiles.
Vector2Int RoomNeededBy(const DrawnObject& object) {
    const MatchObjectDefinition& definition = *object.Definition;
    return definition.RequiresCellPlacement ? Vector2Int(definition.WidthInTiles, definition.HeightInTiles)
                                            : Vector2Int(1);
}

bool BoardIsTooFullFor(const DrawnObject& object) {
    return Board::Instance()->BoardTooFullFor(object.Definition);
}

} // namespace

// The object must not be null. It replaces m_carryObject without dropping what was there, so the
// creature should come with empty hands.
void Being::CarryAndDrop(const Ref<DrawnObject>& carryObject) {
    AutonomyLevel = AutonomyLevelID::Autonomous;
    m_carryObject = carryObject;
    carryObject->YouAreBeingCarried(this);
    Update_DropItem_EnterPausingToThinkState();
}

void Being::DropCarriedItemNow(bool wasForcedByPlayerInteraction) {
    // Needs a carried item. Item and spot are taken out of the fields before the drop, so code
    // reached from it already finds the creature with empty hands.
    const Ref<DrawnObject> dropped = std::exchange(m_carryObject, nullptr);
    dropped->BeDroppedFromCarry(std::exchange(m_metaCellToTravelTo, nullptr));
    SetToIdle();
    // Called after SetToIdle, so a state that an override sets here is not wiped.
    JustDroppedCarryItem(dropped, wasForcedByPlayerInteraction);
}

void Being::DestroyCarryObjectWhileCarried() {
    std::exchange(m_carryObject, nullptr)->DestroyDrawnObject();
    SetToIdle();
}

bool Being::TryForceDropCarriedItem(bool destroyObjectIfNoRoom) {
    if (!m_carryObject)
        return true;
    if (BoardIsTooFullFor(*m_carryObject)) {
        m_carryObject->YouAreGoingToBeDroppedIntoLootOrbFromCarry();
        // The loot orb is tried first in either case; the flag matters only when no orb could be
        // made. Once there is an orb, the carried object itself is destroyed.
        if (!LootOrb::CreateFromInstance(m_carryObject) && !destroyObjectIfNoRoom)
            return false;
        DestroyCarryObjectWhileCarried();
        return true;
    }
    const Footprint room = FindRoomHere(*m_carryObject, {1, 1});
    if (!room)
        return false;
    // DropCarriedItemNow takes the spot from this field, so it must be set before the call.
    m_metaCellToTravelTo = room;
    DropCarriedItemNow(true);
    return true;
}

void Being::BeingUpdate_DropItem() {
    // The item can vanish on the way, and then there is nothing left to do.
    if (!m_carryObject)
        return SetToIdle();
    switch (BeingSubState_DropItemState) {
    case DropStep::PausingToThink: return Update_TravelToCell_PickingDestination(m_carryObject);
    case DropStep::EnRoute: return Update_DropItem_TravelToCell_EnRoute();
    case DropStep::JustArrived: return Update_DropItem_TravelToCell_JustArrivedAtCell(m_carryObject);
    case DropStep::NONE: return;
    }
}

void Being::Update_DropItem_EnterPausingToThinkState() {
    BeingSubState_DropItemState = DropStep::PausingToThink;
    m_idleTimer.Reset();
}

void Being::Update_TravelToCell_PickingDestination(const Ref<DrawnObject>& objToDrop) {
    if (m_idleTimer.Going())
        return m_idleTimer.Update(Time::Delta());

    // In a home area it looks for a spot beside the item's kind each time, elsewhere half the
    // time. If that is skipped or finds nothing, a spot near the creature will do.
    const bool tidy = Game::InAHomeArea() || Globals::Chance(kChanceToTidyAwayFromHome);
    m_metaCellToTravelTo = tidy ? FindRoomBesideItsKind(*objToDrop) : nullptr;
    if (!m_metaCellToTravelTo) {
        m_metaCellToTravelTo = FindRoomHere(*objToDrop, {Definition->WidthInTiles, Definition->HeightInTiles});
    }
    // With no spot or a full board, the state stays at the pause and the timer starts over, so the
    // search is not repeated every frame.
    if (!m_metaCellToTravelTo || BoardIsTooFullFor(*objToDrop))
        return m_idleTimer.Reset();
    BeingSubState_DropItemState = DropStep::EnRoute;
}

void Being::Update_DropItem_TravelToCell_EnRoute() {
    if (!m_metaCellToTravelTo)
        return Update_DropItem_EnterPausingToThinkState();
    if (StepTo(m_metaCellToTravelTo->Center, BeingDef()->CarrySpeed))
        BeingSubState_DropItemState = DropStep::JustArrived;
}

void Being::Update_DropItem_TravelToCell_JustArrivedAtCell(const Ref<DrawnObject>& objectToDrop) {
    // Nothing here reserves the spot during the walk, so it is tested again on arrival; if it is
    // taken, a new one is picked after another pause.
    if (m_metaCellToTravelTo && !m_metaCellToTravelTo->Occupied() && !BoardIsTooFullFor(*objectToDrop)) {
        DropCarriedItemNow(false);
    } else {
        Update_DropItem_EnterPausingToThinkState();
    }
}

DrawnObject::Footprint Being::FindRoomBesideItsKind(const DrawnObject& object) {
    const Board& board = *Board::Instance();
    // Objects of the same definition come first, then those of the same chain. With neither on the
    // board it returns null, and the caller searches near the creature instead.
    auto kin = board.GetMetaCellsWithOccupantOfType(object.Definition, false);
    if (kin.empty()) {
        kin = board.GetMetaCellsWithOccupantOfSameChainAs(object.Definition->ChainLocID(),
                                                          object.Definition->ChainPosition, false);
    }
    if (kin.empty())
        return nullptr;
    const Vector2Int size = RoomNeededBy(object);
    return board.GetEmptyMetaCellNear(Globals::RandomElement(kin), false, kAnyDistance, size.x, size.y,
                                      CellProximitySearchTypeID::PreferCloser,
                                      CellAdjacencySearchTypeID::PreferAdjacent, false, true);
}

DrawnObject::Footprint Being::FindRoomHere(const DrawnObject& object, Vector2Int innerArea) const {
    const Vector2Int size = RoomNeededBy(object);
    return Board::Instance()->GetEmptyMetaCellNear(Position2D(), innerArea.x, innerArea.y, true, kAnyDistance, size.x,
                                                   size.y, CellProximitySearchTypeID::PreferCloser,
                                                   CellAdjacencySearchTypeID::AllowAll, false, true);
}
