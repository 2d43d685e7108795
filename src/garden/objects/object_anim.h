#pragma once

#include "engine/prelude.h"

class DrawnObject;
class MetaCell;

// The feedback animations of board objects. Each is a named tween, so that it can be found and stopped. Those that
// punch the scale are skipped while any scale tween runs, so that punches never stack.
class ObjectAnim {
public:
    using Drawn = const Ref<DrawnObject>&;

    // A partner strains towards the footprint, or towards the leader when there is none.
    static void PlayPotentialMatch(Drawn drawnObject, Drawn partner, const Shared<MetaCell>& targetCell);
    static void StopPotentialMatch(Drawn partner);
    static void PlayPotentialMatch_OnOwner(Drawn owner);
    static void StopPotentialMatch_OnOwner(Drawn owner);

    static void PlayGrabbed(Drawn drawnObject);
    static void PlayPushed(Drawn pushedObj, const Shared<MetaCell>& pushZone);
    static void StopPushed(Drawn pushedObj);
    static void PlayHitBoundary(Drawn drawnObject);
    static void PlayTapBehaviorJitter(Drawn target);
    static void PlayDropFromCarry(Drawn drawnObject, Vector2 worldSpaceDestination);
    static void PlayDropFromCarry_ScaleUpOnly(Drawn drawnObject);

    static void PlayNewObjectAppear(Drawn drawnObject, bool resetToRestingScaleFirst = true);
    static void PlayNewEnemyAppear(Drawn drawnObject);
    static void PlayNewUIIconObjectAppear(const Ref<SceneObject>& obj);
    static void PlayGreenArrowAppear(Drawn greenDownArrow);
    static void PlayCellAppears(int xCellIndex, int yCellIndex);
    static void PlaySpawnedSomething(Drawn drawnObject);
    static void PlayDieFromTimeout(Drawn drawnObject);

    static void PlayObjectTargettedByEnemy(Drawn target);
    static void Stop_ObjectTargettedByEnemy(Drawn target);
    static void PlayObjectHitByProjectile(Drawn target);
    static void PlayBeingFiredProjectile(Drawn being, Drawn firedAt);
};
