#pragma clang diagnostic ignored "-Wunused-private-field"
#include "garden/board/input/master_object_mover.h"

#include "engine/core/pending.h"

void MasterObjectMover::LateUpdate_Custom() {
    engine::Pending("garden: board");
}

void MasterObjectMover::SceneChangeCleanup() {
    engine::Pending("garden: board");
}

// The parameter is unnamed because the body does not read it. Its type must still match the
// header, since it is part of the signature that callers link to.
void MasterObjectMover::TrySelectObject(Ref<DrawnObject>) {
    engine::Pending("garden: board");
}

void MasterObjectMover::DeselectActiveObject(bool) {
    engine::Pending("garden: board");
}

// The handle comes by const reference here but by value in TrySelectObject. The two forms are
// different signatures, so each has to agree with its own declaration.
void MasterObjectMover::DeselectIfActiveObject(const Ref<DrawnObject>&, bool) {
    engine::Pending("garden: board");
}

void MasterObjectMover::TouchFogArea(const Ref<Component_FogArea>&) {
    engine::Pending("garden: board");
}

void MasterObjectMover::CancelHightScaleFogArea() {
    engine::Pending("garden: board");
}

bool MasterObjectMover::IsDraggingObject() {
    engine::Pending("garden: board");
    // Empty braces value-initialise the bool, so a caller that gets a result reads false.
    return {};
}

bool MasterObjectMover::HasSelectedObjectAndClickOnDifferentObject() {
    engine::Pending("garden: board");
    return {};
}

bool MasterObjectMover::MainActionResidesInsideSelectionArea() {
    engine::Pending("garden: board");
    return {};
}

bool MasterObjectMover::MainActionDownInsideSelectionArea() {
    engine::Pending("garden: board");
    return {};
}

int MasterObjectMover::OffsetMouseX() const {
    engine::Pending("garden: board");
    // For an int the same braces give 0, which a caller reads as no offset on this axis.
    return {};
}

int MasterObjectMover::OffsetMouseY() const {
    engine::Pending("garden: board");
    return {};
}

bool MasterObjectMover::IsInputBlocked() {
    engine::Pending("garden: board");
    return {};
}

void MasterObjectMover::Step() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepNone() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepMouseDown() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepNoMouseDown() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepReclickOnSameObject() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepReclickOnNothingSelectable() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepReclickOnNewSelectableObject() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepMonsterReclickOnNonMonster() {
    engine::Pending("garden: board");
}

void MasterObjectMover::StepDragging() {
    engine::Pending("garden: board");
}

bool MasterObjectMover::VerifyActiveObject() {
    engine::Pending("garden: board");
    // Reads as false, so a caller that tests the result takes its negative branch.
    return {};
}

void MasterObjectMover::ResetTapCountAndTimer() {
    engine::Pending("garden: board");
}

void MasterObjectMover::EnterFresh(ObjectMovementStateID) {
    engine::Pending("garden: board");
}

void MasterObjectMover::RecordOriginalClickPointAndOffset() {
    engine::Pending("garden: board");
}

// The const belongs to the signature: without it the definition would match no declaration in the
// class.
bool MasterObjectMover::MovedFarEnoughToInitiateDrag() const {
    engine::Pending("garden: board");
    return {};
}

void MasterObjectMover::TryInitiatingObjectDrag() {
    engine::Pending("garden: board");
}

void MasterObjectMover::TryExchangeByLongPress() {
    engine::Pending("garden: board");
}

bool MasterObjectMover::CheckForDoubleTapOn(const Ref<DrawnObject>&) {
    engine::Pending("garden: board");
    return {};
}

void MasterObjectMover::CheckForTouchingDeadLand() {
    engine::Pending("garden: board");
}

void MasterObjectMover::TryRelocateObject() {
    engine::Pending("garden: board");
}

void MasterObjectMover::TrySwapWithObjectUnderCursor() {
    engine::Pending("garden: board");
}

void MasterObjectMover::Drag() {
    engine::Pending("garden: board");
}

void MasterObjectMover::DragOverBoard(const Ref<DrawnObject>&, Vector2) {
    engine::Pending("garden: board");
}

void MasterObjectMover::Drop() {
    engine::Pending("garden: board");
}

void MasterObjectMover::ForgetDrag() {
    engine::Pending("garden: board");
}
