/*
 * Defines every method of ObjectAnim as a bare call to engine::Pending with one shared label,
 * touching no object and starting no tween. The definitions have the same signatures as those in
 * object_anim.cpp, so a program can link one set or the other but not both. A method added to the
 * class or changed in its signature has to be changed in both places, or whichever build uses the
 * neglected set fails to compile or link.
 */
#include "garden/objects/object_anim.h"

#include "engine/core/pending.h"

// The parameters stay unnamed because nothing reads them, which also avoids warnings about unused
// ones.
void ObjectAnim::PlayPotentialMatch(Drawn, Drawn, const Shared<MetaCell>&) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::StopPotentialMatch(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayPotentialMatch_OnOwner(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::StopPotentialMatch_OnOwner(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayGrabbed(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayPushed(Drawn, const Shared<MetaCell>&) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::StopPushed(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayHitBoundary(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayTapBehaviorJitter(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayDropFromCarry(Drawn, Vector2) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayDropFromCarry_ScaleUpOnly(Drawn) {
    engine::Pending("garden: board objects");
}

// The default for the flag stands in the class declaration and must not be repeated here.
void ObjectAnim::PlayNewObjectAppear(Drawn, bool) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayNewEnemyAppear(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayNewUIIconObjectAppear(const Ref<SceneObject>&) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayGreenArrowAppear(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayCellAppears(int, int) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlaySpawnedSomething(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayDieFromTimeout(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayObjectTargettedByEnemy(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::Stop_ObjectTargettedByEnemy(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayObjectHitByProjectile(Drawn) {
    engine::Pending("garden: board objects");
}

void ObjectAnim::PlayBeingFiredProjectile(Drawn, Drawn) {
    engine::Pending("garden: board objects");
}
