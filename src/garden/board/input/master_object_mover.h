#pragma once

#include "core/containers/singleton.h"
#include "core/time/timer.h"
#include "engine/prelude.h"

class Cell;
class Component_FogArea;
class DrawnObject;
class MetaCell;

enum class ObjectMovementStateID {
    None,
    ObjectSelected_MouseDown,
    ObjectSelected_NoMouseDown,
    ObjectSelected_ReclickMouseDownOnSameObject,
    ObjectSelected_ReclickMouseDownOnNothingSelectable,
    ObjectSelected_ReclickMouseDownOnNewSelectableObject,
    MonsterSelected_ReclickMouseDownOnNonMonster,
    ObjectSwapTriggered_MouseStillDown,
    ObjectDragging,
};

// Turns the player's presses on the board into selections, taps, drags and drops of board objects.
class MasterObjectMover : public Singleton<MasterObjectMover> {
public:
    static constexpr float k_suppressSelectWithinPercentOfScreenEdge = 0.035f;
    static inline bool AllowTapTapToSwapObjects = false;
    static inline bool MouseDownOnNewObjectAlwaysSelectsNewObject = true;

    ObjectMovementStateID State = ObjectMovementStateID::None;
    Ref<DrawnObject> m_activeObject;
    // The object whose exchange meter a long press is filling in this frame.
    Ref<DrawnObject> m_downExhangeLootObject;

    void LateUpdate_Custom();
    void SceneChangeCleanup();

    void TrySelectObject(Ref<DrawnObject> target);
    // The press that is under way will not end in a tap.
    void CancelTap() { m_tapTimer.TimeTravelTo(0); }
    void DeselectActiveObject(bool calledFromDrawnObjectDeselect = false);
    void DeselectIfActiveObject(const Ref<DrawnObject>& toDeselect, bool calledFromDrawnObjectDeselect = false);
    // Arms a fog area: it is tapped if the press ends soon and in place.
    void TouchFogArea(const Ref<Component_FogArea>& fogArea);
    void CancelHightScaleFogArea();

    static bool IsDraggingObject();
    static bool HasSelectedObjectAndClickOnDifferentObject();
    // A narrow band along the screen's edges selects nothing.
    static bool MainActionResidesInsideSelectionArea();
    static bool MainActionDownInsideSelectionArea();
    // The dead land being pressed, to which life particles turn.
    const Ref<Cell>& DeathCellUnderCursor() const { return deathCellUnderCursor; }
    // Where the dragged object's root belongs on the screen.
    int OffsetMouseX() const;
    int OffsetMouseY() const;

private:
    bool IsInputBlocked();
    void Step();
    void StepNone();
    void StepMouseDown();
    void StepNoMouseDown();
    void StepReclickOnSameObject();
    void StepReclickOnNothingSelectable();
    void StepReclickOnNewSelectableObject();
    void StepMonsterReclickOnNonMonster();
    void StepDragging();

    bool VerifyActiveObject();
    void ResetTapCountAndTimer();
    void EnterFresh(ObjectMovementStateID state);
    void RecordOriginalClickPointAndOffset();
    bool MovedFarEnoughToInitiateDrag() const;
    void TryInitiatingObjectDrag();
    void TryExchangeByLongPress();
    bool CheckForDoubleTapOn(const Ref<DrawnObject>& tapped);
    void CheckForTouchingDeadLand();
    void TryRelocateObject();
    void TrySwapWithObjectUnderCursor();
    void Drag();
    void DragOverBoard(const Ref<DrawnObject>& dragged, Vector2 point);
    void Drop();
    void ForgetDrag();

    Ref<DrawnObject> m_previousObject;
    Ref<Component_FogArea> m_activeFogArea;
    Ref<Cell> deathCellUnderCursor;

    Timer m_tapTimer{2.0f};
    int m_numTaps = 0;
    Vector2 m_originalClickPoint{0};
    Vector2 m_originalClickPointOffsetFromRoot{0};
    float accluteTouchTime = 0; // seconds that a still press has lasted on a placed object at home
    bool m_playerRecentlyDraggedOrScaled = false;
    bool m_ignoringInputUntilMouseUp = false;

    Shared<MetaCell> dragItemOriginMetaCell;
    Vector2 _lastFingerWorldPos{0};
    float _stoppedTime = 0;
    bool _lockToCell = false; // the finger rests, and the object with it on its footprint
};
