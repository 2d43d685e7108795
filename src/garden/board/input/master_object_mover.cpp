/*
 * Runs a state machine that turns the pointer, as InputManager reports it, into calls on the
 * object, fog area or dead land beneath it. LateUpdate_Custom drops blocked input and camera
 * gestures, then Step runs the method for the current State. A first press selects and leads to a
 * tap or a drag; a second press passes through a reclick state that can tap, relocate, swap or
 * select anew. The steps share m_activeObject, the tap timer and the tap count, and those that
 * need the object call VerifyActiveObject first, since it may have begun to die since the last
 * frame.
 */
#include "garden/board/input/master_object_mover.h"

#include "data/definitions/match_object_definition.h"
#include "engine/render/camera.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/input/input_manager.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/monster.h"
#include "settings/text/localization_components.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/hud/in_level_ui_event_handler.h"

using enum ObjectMovementStateID;

namespace {

constexpr float kLongPressSeconds = 1;
// Measured per frame and not per second, so the same finger speed counts as rest more readily at a
// higher frame rate.
constexpr float _stopThreshold = 0.008f; // world units in a frame
// At 60 frames a second one still frame lasts about 0.017 s and is enough; at 144 it takes two.
constexpr float _minStoppedDuration = 0.01f;
constexpr float kOffBoardTolerance = 0.01f;
constexpr int kOffBoardSwoopSpeed = 2;

bool IsLevelSwitchPending() {
    return Game::Instance() && !Game::Instance()->m_last_nextLevelID.empty();
}

bool IsPanelShowing() {
    // Outside a level or home, ui stays null and no panel is reported, whatever else is on screen.
    const auto ui = Game::InLevelOrHome() ? InLevel_UIEventHandler::Instance() : nullptr;
    return ui && (ui->IsAnyShopShowing() || Game::IsModalShowingInLevel());
}

// Fog has no colliders: it is found by the cell that it covers.
Ref<Component_FogArea> FogAreaUnderCursor() {
    const Ref<Board> board = Board::Instance();
    if (!board || !board->m_fogMap)
        return nullptr;
    const Vector2Int index = Board::IndexAt(InputManager::MouseFingerPositionWorldSpace());
    return board->m_fogMap->GetFogAreaAt(index.x, index.y);
}

// Has an effect only while the swoop is under way, so call it after the call that may start one.
void MarkSwoopAsDirected(DrawnObject& obj) {
    if (obj.MatchState() == MatchStateID::SwoopingToCell)
        obj.m_userDirectedOnGridSwoop = true;
}

// Scenery that only answers taps (a decoration's skin, a drifting bottle) has no definition, and never moves.
bool IsDraggable(const DrawnObject& object) {
    return object.Definition && object.Definition->Draggable;
}

} // namespace

void MasterObjectMover::LateUpdate_Custom() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || IsInputBlocked())
        return;
    // Cleared ahead of the step, so that it is set again only if this frame's step reaches the
    // long-press exchange.
    m_downExhangeLootObject = nullptr;
    // A pan or a second finger skips the step and leaves State alone. The flag outlives the
    // gesture until EnterFresh clears it, so the lift that ends a pan is not taken for a tap on
    // open ground. With nothing selected, steps also wait until the camera has left its pre-drag
    // buffer.
    if (camera->CameraBeingDragged() || InputManager::FingerCount() >= 2)
        m_playerRecentlyDraggedOrScaled = true;
    else if (m_activeObject || !camera->CameraInPreDragBuffer())
        Step();
}

// A press that began on a panel is ignored to its end, even after the panel has closed.
bool MasterObjectMover::IsInputBlocked() {
    if (InputManager::Overlay_HasPriority() || IsLevelSwitchPending() || Game::InMatch3Area())
        return true;
    if (IsPanelShowing()) {
        // The |= latches the press: lifting the finger while the panel is up does not clear the
        // flag, which then costs one more blocked frame after the panel closes.
        m_ignoringInputUntilMouseUp |= InputManager::MainActionDown();
        return true;
    }
    if (m_ignoringInputUntilMouseUp) {
        // The frame that sees the lift still returns true, so no step mistakes this release for
        // the end of its own press.
        m_ignoringInputUntilMouseUp = InputManager::MainActionDown();
        return true;
    }
    return Game::IsSimulationPaused();
}

void MasterObjectMover::Step() {
    switch (State) {
    case None: return StepNone();
    case ObjectSelected_MouseDown: return StepMouseDown();
    case ObjectSelected_NoMouseDown: return StepNoMouseDown();
    case ObjectSelected_ReclickMouseDownOnSameObject: return StepReclickOnSameObject();
    case ObjectSelected_ReclickMouseDownOnNothingSelectable: return StepReclickOnNothingSelectable();
    case ObjectSelected_ReclickMouseDownOnNewSelectableObject: return StepReclickOnNewSelectableObject();
    case MonsterSelected_ReclickMouseDownOnNonMonster: return StepMonsterReclickOnNonMonster();
    // A press held here cannot reach StepNone, where it would select whatever lies under the
    // pointer.
    case ObjectSwapTriggered_MouseStillDown: State = InputManager::MainActionDown() ? State : None; return;
    case ObjectDragging: return StepDragging();
    }
}

void MasterObjectMover::StepNone() {
    m_tapTimer.Update(Time::Delta());
    if (!MainActionDownInsideSelectionArea())
        return;
    CancelHightScaleFogArea();
    // Objects are picked on any frame with the button down, so a press can slide onto one. Fog
    // needs the frame of the press itself, or a finger sliding across it would arm it.
    if (const Ref<DrawnObject> target = InputManager::ObjectUnderCursor())
        TrySelectObject(target);
    else if (InputManager::InputJustPressed(KeyInputID::MainAction))
        TouchFogArea(FogAreaUnderCursor());
    // Does no more than clear the dead cell if an object has just been selected.
    CheckForTouchingDeadLand();
}

void MasterObjectMover::StepMouseDown() {
    // An armed fog area comes with no active object, so verifying would reset State and lose the
    // press.
    if (!m_activeFogArea && !VerifyActiveObject())
        return;
    m_tapTimer.Update(Time::Delta());
    if (InputManager::MainActionDown()) {
        TryInitiatingObjectDrag();
        return;
    }

    // Copied first, because cancelling empties the member.
    const Ref<Component_FogArea> fogArea = m_activeFogArea;
    CancelHightScaleFogArea();
    // Set before the tap is delivered, so that if the tapped object deselects itself, the
    // resulting None is not overwritten.
    State = fogArea ? None : ObjectSelected_NoMouseDown;
    accluteTouchTime = 0;
    // A lift after 2.5 s finds the 2 s timer done: the object stays selected but is not tapped.
    // The pan flag counts for fog alone, because TouchFogArea cleared it at the press while
    // TrySelectObject leaves it as it was.
    if (MovedFarEnoughToInitiateDrag() || m_tapTimer.Done() || (fogArea && m_playerRecentlyDraggedOrScaled))
        return;

    // An object deselected after its first tap is m_previousObject, so a timely second tap brings
    // the count to 2 and makes a double tap. For another object the count restarts at 1, so taps
    // on two objects do not add up.
    ++m_numTaps;
    if (fogArea) {
        fogArea->Tapped();
    } else if (const Ref<DrawnObject> tapped = m_activeObject;
               tapped != m_previousObject || !CheckForDoubleTapOn(tapped)) {
        m_numTaps = 1;
        tapped->Tapped();
    }
    // The window for a second tap on a still selected object runs from this lift to the next one.
    m_tapTimer.Reset();
}

void MasterObjectMover::StepNoMouseDown() {
    m_tapTimer.Update(Time::Delta());
    if (!VerifyActiveObject()) {
        // The press that finds the selection gone is a first press.
        StepNone();
        return;
    }
    if (!InputManager::MainActionDown())
        return;

    // A press in the edge band picks nothing and goes on as a press on open ground.
    const bool mayPick = MainActionDownInsideSelectionArea();
    const Ref<DrawnObject> target = mayPick ? InputManager::ObjectUnderCursor() : nullptr;
    // Unlike the branches below, this one keeps the tap count and timer, which the second lift
    // needs to recognise a double tap.
    if (target == m_activeObject) {
        RecordOriginalClickPointAndOffset();
        accluteTouchTime = 0;
        State = ObjectSelected_ReclickMouseDownOnSameObject;
    } else if (!MouseDownOnNewObjectAlwaysSelectsNewObject && m_activeObject->IsAMonster() && target &&
               !target->IsAMonster()) {
        // Reached only while MouseDownOnNewObjectAlwaysSelectsNewObject is false; it starts out
        // true.
        EnterFresh(MonsterSelected_ReclickMouseDownOnNonMonster);
    } else if (const auto fogArea = mayPick && !target ? FogAreaUnderCursor() : nullptr) {
        TouchFogArea(fogArea);
    } else if (!target || !target->IsInASelectableState(true)) {
        EnterFresh(ObjectSelected_ReclickMouseDownOnNothingSelectable);
        // An object is still selected here, so this clears the dead cell and shows no meter.
        CheckForTouchingDeadLand();
    } else if (MouseDownOnNewObjectAlwaysSelectsNewObject) {
        TrySelectObject(target);
        // TrySelectObject has set State to ObjectSelected_MouseDown; entering it again also wipes
        // the old taps and pan flag.
        EnterFresh(State);
    } else {
        EnterFresh(ObjectSelected_ReclickMouseDownOnNewSelectableObject);
    }
}

// The second press on a selected object always ends its selection.
void MasterObjectMover::StepReclickOnSameObject() {
    if (!VerifyActiveObject())
        return;
    m_tapTimer.Update(Time::Delta());
    if (InputManager::MainActionDown()) {
        TryInitiatingObjectDrag();
        return;
    }

    // The local Ref keeps hold of the object should its tap handler clear m_activeObject. A press
    // that outlasts the timer deselects without a tap.
    if (const Ref<DrawnObject> tapped = m_activeObject; m_tapTimer.Going()) {
        ++m_numTaps;
        if (!CheckForDoubleTapOn(tapped))
            tapped->Tapped();
    }
    accluteTouchTime = 0;
    DeselectActiveObject();
}

void MasterObjectMover::StepReclickOnNothingSelectable() {
    if (!VerifyActiveObject() || InputManager::MainActionDown())
        return;
    // The flag was cleared on entry, so only a pan or pinch since then keeps the object from being
    // sent away.
    if (m_playerRecentlyDraggedOrScaled)
        EnterFresh(ObjectSelected_NoMouseDown);
    else
        TryRelocateObject();
}

void MasterObjectMover::StepReclickOnNewSelectableObject() {
    if (!VerifyActiveObject() || InputManager::MainActionDown())
        return;
    // The target is looked up again at the lift. If nothing lies there by then, the open-ground
    // state takes over and its next step, with the button up, relocates the object.
    if (m_playerRecentlyDraggedOrScaled)
        EnterFresh(ObjectSelected_NoMouseDown);
    else if (AllowTapTapToSwapObjects)
        TrySwapWithObjectUnderCursor();
    else if (const Ref<DrawnObject> target = InputManager::ObjectUnderCursor())
        TrySelectObject(target);
    else
        State = ObjectSelected_ReclickMouseDownOnNothingSelectable;
}

void MasterObjectMover::StepMonsterReclickOnNonMonster() {
    if (!VerifyActiveObject())
        return;
    const Ref<DrawnObject> target = InputManager::ObjectUnderCursor();
    // Checked on each frame of the press, so sliding onto an enemy attacks without waiting for the
    // lift. Otherwise the open-ground rules apply.
    if (!target || !target->IsAnEnemy()) {
        StepReclickOnNothingSelectable();
        return;
    }
    m_activeObject->AsMonster()->InitiatePlayerDirectedAttackOn(target);
    DeselectActiveObject();
}

void MasterObjectMover::StepDragging() {
    if (!VerifyActiveObject())
        return;
    if (InputManager::MainActionDown())
        Drag();
    else
        Drop();
}

void MasterObjectMover::SceneChangeCleanup() {
    // The references are dropped without calling Deselect or CancelHightScale on them.
    m_activeObject = m_previousObject = m_downExhangeLootObject = nullptr;
    m_activeFogArea = nullptr;
    deathCellUnderCursor = nullptr;
    m_playerRecentlyDraggedOrScaled = false;
    m_numTaps = 0;
    State = None;
    ForgetDrag();
}

void MasterObjectMover::TrySelectObject(Ref<DrawnObject> target) {
    if (!target || !target->IsInASelectableState(true))
        return;
    CancelHightScaleFogArea();
    if (m_activeObject && m_activeObject != target)
        DeselectActiveObject();
    // Must be set before the click is recorded, because the offset is measured from this object's
    // root.
    m_activeObject = target;
    RecordOriginalClickPointAndOffset();
    target->Select();
    m_tapTimer.Reset();
    accluteTouchTime = 0;
    // Comes after DeselectActiveObject, which sets State to None.
    State = ObjectSelected_MouseDown;
}

void MasterObjectMover::DeselectActiveObject(bool calledFromDrawnObjectDeselect) {
    State = None;
    // Emptied before Deselect is called, so a call back into DeselectIfActiveObject finds nothing
    // active and does not recurse.
    const Ref<DrawnObject> deselected = std::exchange(m_activeObject, nullptr);
    if (!deselected)
        return;
    m_previousObject = deselected;
    if (!calledFromDrawnObjectDeselect)
        deselected->Deselect();
}

void MasterObjectMover::DeselectIfActiveObject(const Ref<DrawnObject>& toDeselect, bool calledFromDrawnObjectDeselect) {
    // Two empty Refs compare equal. WasSet keeps such a match from resetting State, for example
    // while a fog area is armed.
    if (m_activeObject.WasSet() && toDeselect == m_activeObject)
        DeselectActiveObject(calledFromDrawnObjectDeselect);
}

void MasterObjectMover::TouchFogArea(const Ref<Component_FogArea>& fogArea) {
    if (!fogArea)
        return;
    // Comes first because it resets State; with no object left, only the click point is recorded
    // below.
    DeselectActiveObject();
    if (!m_activeFogArea) {
        m_activeFogArea = fogArea;
        fogArea->HightScaleState();
    }
    RecordOriginalClickPointAndOffset();
    EnterFresh(ObjectSelected_MouseDown);
}

void MasterObjectMover::CancelHightScaleFogArea() {
    if (const auto fogArea = std::exchange(m_activeFogArea, nullptr))
        fogArea->CancelHightScale();
}

bool MasterObjectMover::IsDraggingObject() {
    return Instance().m_activeObject && Instance().State == ObjectDragging;
}

bool MasterObjectMover::HasSelectedObjectAndClickOnDifferentObject() {
    const Ref<DrawnObject>& active = Instance().m_activeObject;
    return active && InputManager::MainActionDown() && InputManager::ObjectUnderCursor() != active;
}

bool MasterObjectMover::MainActionResidesInsideSelectionArea() {
    // On a screen 1000 pixels wide, x from 35 to 965 lies inside.
    constexpr RangeF kInside(k_suppressSelectWithinPercentOfScreenEdge, 1 - k_suppressSelectWithinPercentOfScreenEdge);
    return kInside.Contains(InputManager::MouseFingerXPercent()) &&
           kInside.Contains(InputManager::MouseFingerYPercent());
}

bool MasterObjectMover::MainActionDownInsideSelectionArea() {
    return InputManager::MainActionDown() &&
           (MainActionResidesInsideSelectionArea() || Game::Instance()->ScrollLockActive());
}

// The offset is root minus click. With the root at 300 and the click at 310 it is -10, so a finger
// at 400 puts the root at 390 and the object does not jump to the finger.
int MasterObjectMover::OffsetMouseX() const {
    return InputManager::MouseFingerX() + engine::TruncateToInt(m_originalClickPointOffsetFromRoot.x);
}

int MasterObjectMover::OffsetMouseY() const {
    return InputManager::MouseFingerY() + engine::TruncateToInt(m_originalClickPointOffsetFromRoot.y);
}

// On false the selection has been dropped and State is None, so a caller must not touch
// m_activeObject afterwards.
bool MasterObjectMover::VerifyActiveObject() {
    if (m_activeObject && !m_activeObject->IsDying() && !m_activeObject->IsFlyingToUI())
        return true;
    DeselectActiveObject();
    return false;
}

void MasterObjectMover::ResetTapCountAndTimer() {
    m_numTaps = 0;
    m_tapTimer.Reset();
}

// Enters a state with no memory of earlier taps or pans.
void MasterObjectMover::EnterFresh(ObjectMovementStateID state) {
    State = state;
    m_playerRecentlyDraggedOrScaled = false;
    ResetTapCountAndTimer();
}

void MasterObjectMover::RecordOriginalClickPointAndOffset() {
    m_originalClickPoint = InputManager::MouseFingerPosition();
    if (!m_activeObject)
        return;
    const Vector2 root = CameraManager::Camera()->WorldToScreenPoint({m_activeObject->Position2D(), 0});
    m_originalClickPointOffsetFromRoot = root - m_originalClickPoint;
}

bool MasterObjectMover::MovedFarEnoughToInitiateDrag() const {
    // Compared in inches so that the distance feels alike on any density: at 400 pixels to the
    // inch, a drag needs more than 40 pixels.
    const float pixels = engine::Distance(m_originalClickPoint, InputManager::MouseFingerPosition());
    return InputManager::ScreenToInches(pixels) > InputManager::k_screenInchesToInitiateObjectDrag;
}

void MasterObjectMover::TryInitiatingObjectDrag() {
    if (!m_activeObject || !m_activeObject->IsInADraggableState())
        return;
    if (!MovedFarEnoughToInitiateDrag()) {
        TryExchangeByLongPress();
        return;
    }
    State = ObjectDragging;
    // A drag whose object dies ends without Drop. Clearing here keeps its origin footprint from
    // being handed to the next object.
    ForgetDrag();
    accluteTouchTime = 0;
    m_activeObject->StartingDrag();
}

// At home, an object that is held still is offered for packing into a bubble.
void MasterObjectMover::TryExchangeByLongPress() {
    if (!Game::InAHomeArea() || !m_activeObject->RequiresCellPlacement() || !m_activeObject->m_metaCell)
        return;
    accluteTouchTime += Time::Delta();
    // On success the time is not reset, so the exchange meter is called on every further frame of
    // the hold. A refusal resets it, so the tip returns about once a second.
    if (accluteTouchTime <= kLongPressSeconds)
        return;

    const bool full = DrawnObject::ExChangeTooFull();
    if (!full && m_activeObject->IsCanExChange()) {
        m_downExhangeLootObject = m_activeObject;
        m_activeObject->TryExchangeLootMeter();
        return;
    }
    Toast::Instance().ShowTip(ScriptLocalization::Get(full ? "Script/BubbleNumber" : "Script/NotBubble"),
                              InfoTextColorID::Red, TextTypeID::Text);
    accluteTouchTime = 0;
}

// The caller raises m_numTaps first. Count 2 with the timer going is a double tap and resets the
// count to 0, so a third tap starts a new pair.
bool MasterObjectMover::CheckForDoubleTapOn(const Ref<DrawnObject>& tapped) {
    const bool isDoubleTap = m_tapTimer.Going() && m_numTaps == 2;
    if (isDoubleTap || m_tapTimer.Done())
        m_numTaps = 0;
    m_tapTimer.Reset();
    if (isDoubleTap)
        tapped->DoubleTapped();
    return isDoubleTap;
}

void MasterObjectMover::CheckForTouchingDeadLand() {
    deathCellUnderCursor = nullptr;
    const Ref<Cell> cell = m_activeObject ? nullptr : InputManager::CellUnderCursor();
    if (!cell || cell->FogArea() || !cell->Dead())
        return;
    const bool showsMeters = Game::InAHomeArea() || Game::InAnEventArea() || Game::InAChallengeArea();
    // Outside those three areas only immune dead land responds.
    if (!showsMeters && !cell->DeathComponent()->IsImmune())
        return;
    deathCellUnderCursor = cell;
    cell->DeathComponent()->TryShowMeterFromPlayerTouch();
    DeselectActiveObject();
}

// A tap on open ground sends the selected object there.
void MasterObjectMover::TryRelocateObject() {
    const Ref<Board> board = Board::Instance();
    const Vector2 point = InputManager::MouseFingerPositionWorldSpace();
    if (!board || !board->InBounds_WorldSpace(point, true)) {
        // Off the board the object stays selected, whereas a tap on the board ends the selection
        // whether or not the object could move.
        EnterFresh(ObjectSelected_NoMouseDown);
        return;
    }

    const Ref<DrawnObject> obj = m_activeObject;
    const bool draggable = IsDraggable(*obj);
    if (obj->RequiresCellPlacement()) {
        const Shared<MetaCell> footprint = board->GetMetaCell_CenteredOn(point.x, point.y, obj);
        // A footprint that the object already fills is refused, since there would be nowhere to
        // go.
        if (draggable && footprint && footprint->CanBeOccupiedBy(obj) && !footprint->IsFullyOccupiedBy(obj)) {
            obj->UpdateDragOrClickTargetCell(footprint, true);
            MarkSwoopAsDirected(*obj);
        } else {
            ResetTapCountAndTimer();
        }
    } else if (draggable && obj->Dragging_CanBeMovedMOM()) {
        obj->SwoopOffGridTo(point.x, point.y, true, true);
    }
    DeselectActiveObject();
}

void MasterObjectMover::TrySwapWithObjectUnderCursor() {
    const Ref<DrawnObject> target = InputManager::ObjectUnderCursor();
    if (!target || target == m_activeObject) {
        // If the target has gone, or is the selected object itself, the selection is kept.
        EnterFresh(ObjectSelected_NoMouseDown);
    } else if (IsDraggable(*target) && target->RequiresCellPlacement() && m_activeObject->RequiresCellPlacement() &&
               m_activeObject->TrySwapObjectWith_OrMatchOverlap(target)) {
        DeselectActiveObject();
        // Must follow the deselection, which sets State to None.
        State = ObjectSwapTriggered_MouseStillDown;
    } else {
        TrySelectObject(target);
    }
}

void MasterObjectMover::Drag() {
    const Ref<DrawnObject> dragged = m_activeObject;
    // This is where the root belongs, not the finger's own position.
    const Vector2 point = CameraManager::Camera()->ScreenToWorldPoint(Vector2(OffsetMouseX(), OffsetMouseY()));
    if (dragged->RequiresCellPlacement())
        DragOverBoard(dragged, point);
    if (!dragged->Dragging_CanBeMovedMOM())
        return;
    // Read after DragOverBoard, which may have moved the object, so OnDrag is told only of the
    // movement made here.
    const Vector2 before = dragged->Position2D();
    dragged->SetRootPosition(point);
    dragged->OnDrag(point - before);
}

// The footprint under the object is looked at only when the finger rests.
void MasterObjectMover::DragOverBoard(const Ref<DrawnObject>& dragged, Vector2 point) {
    const Board& board = *Board::Instance();
    // Taken once and kept through the drag, because the object's own footprint may change on the
    // way while Drop needs the one it started from.
    if (!dragItemOriginMetaCell)
        dragItemOriginMetaCell = dragged->m_metaCell;

    if (!board.InBounds_WorldSpace(point, true)) {
        const MatchStateID state = dragged->MatchState();
        if (state != MatchStateID::PostSwoopStillSelected && state != MatchStateID::SwoopingToOffGridLocation)
            return;
        dragged->UpdateDragToFreeOffGrid(dragItemOriginMetaCell);
        // Swoops again only when the object is more than the tolerance away, so a still finger
        // does not restart the swoop each frame.
        if (engine::Distance(dragged->Position2D(), point) > kOffBoardTolerance)
            dragged->SwoopOffGridTo(point, kOffBoardSwoopSpeed);
        return;
    }

    // The exchange stores this frame's point and yields the last one. A move of 0.02 unlocks the
    // object, while one of 0.005 counts as rest.
    if (engine::Distance(point, std::exchange(_lastFingerWorldPos, point)) >= _stopThreshold) {
        _stoppedTime = 0;
        _lockToCell = false;
    } else if (_stoppedTime += Time::Delta(); _stoppedTime >= _minStoppedDuration && !_lockToCell) {
        // The lock makes this happen once per rest, not on every still frame.
        dragged->UpdateDragOnClickTargetCellWhenDragging(board.GetMetaCell_CenteredOn(point.x, point.y, dragged));
        _lockToCell = true;
    }
    // While locked, the object is not pulled back under the finger, so it can stay on its
    // footprint.
    if (!_lockToCell)
        dragged->SetRootPosition(point);
    MarkSwoopAsDirected(*dragged);
}

void MasterObjectMover::Drop() {
    const Ref<DrawnObject> dropped = m_activeObject;
    // A locked object got its footprint when the finger came to rest. An unlocked one gets it now,
    // centred on the finger itself and not on the offset root.
    if (dropped->RequiresCellPlacement() && !_lockToCell) {
        const Board& board = *Board::Instance();
        const Vector2 finger = InputManager::MouseFingerPositionWorldSpace();
        if (board.InBounds_WorldSpace(finger, true))
            dropped->UpdateDragOrClickTargetCell(board.GetMetaCell_CenteredOn(finger.x, finger.y, dropped));
    }
    // Outside the board no new footprint is chosen, and the object has just its origin to go by.
    dropped->PlayerDroppedFromDrag(std::exchange(dragItemOriginMetaCell, nullptr));
    DeselectActiveObject();
    ForgetDrag();
}

void MasterObjectMover::ForgetDrag() {
    dragItemOriginMetaCell = nullptr;
    _stoppedTime = 0;
    _lockToCell = false;
}
