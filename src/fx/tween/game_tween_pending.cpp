/*
 * Each GameTween method defined here hands one shared label to engine::Pending and reads none of
 * its arguments. The void ones end there, while the float and bool ones follow it with a
 * value-initialised result. No state passes between the methods, s_cameraFadeObject is not
 * touched, and no order of calls is needed. The inline shortcuts of the class come through here
 * too, since they forward to these overloads.
 */
#include "fx/tween/game_tween.h"

#include "engine/core/pending.h"

// The parameters stay unnamed because the body reads none of them, which also avoids
// unused-parameter warnings. Only their types tell the overloads apart, so a changed type here
// must be matched in the class declaration.
void GameTween::PunchScale(Drawn, Name, float, float, float, bool) {
    engine::Pending("fx: tween facade");
}

// The default of `resetFirst` stands in the declaration and may not be repeated here. A call with
// just an object and a name lands in this overload with true.
void GameTween::PunchScale(Drawn, Name, bool) {
    engine::Pending("fx: tween facade");
}

void GameTween::PunchScale(Drawn, Name, float, bool) {
    engine::Pending("fx: tween facade");
}

// This differs from the overload above only in its last parameter, float against bool. A call must
// pass exactly one of those types there: an int such as 1 converts equally well to both, and the
// compiler rejects it as ambiguous.
void GameTween::PunchScale(Drawn, Name, float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::PunchScale(Object, Name, float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::PunchScale(Object, Name, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::PunchPosition(Object, Name, float, float, float, LoopType) {
    engine::Pending("fx: tween facade");
}

float GameTween::GetRelativeScaleFactor(Drawn, float) {
    engine::Pending("fx: tween facade");
    // Empty braces value-initialise the float, so a caller that gets this far receives 0. A caller
    // that divides by the factor has to allow for that.
    return {};
}

bool GameTween::ObjectHasScaleAnimPlaying(Drawn) {
    engine::Pending("fx: tween facade");
    // For a bool the empty braces mean false, so a caller is told that no scale animation is
    // playing.
    return {};
}

bool GameTween::ObjectHasScaleAnimPlaying(Object) {
    engine::Pending("fx: tween facade");
    return {};
}

void GameTween::ShakePosition(Object, Name, float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::ShakeCamera(float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::ShakeCamera_VerticalImpact(float) {
    engine::Pending("fx: tween facade");
}

void GameTween::TryAddCameraFadeObject() {
    engine::Pending("fx: tween facade");
}

void GameTween::FadeCameraOut(float) {
    engine::Pending("fx: tween facade");
}

void GameTween::FadeCameraIn(float) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveTo(Object, Name, bool, float, float, float, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveTo(Object, Name, bool, float, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveTo(Drawn, Name, float, float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveTo_Root(Drawn, Name, float, float, float) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveBy(Object, Name, float, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::MoveBy(Drawn, Name, float, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::ScaleBy(Object, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::ScaleBy(Drawn, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::ScaleTo(Object, Name, float, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::ScaleTo(Object, Name, float, float, float, Ease) {
    engine::Pending("fx: tween facade");
}

// ScaleToZero also arrives here, with 0 for x and y and LoopType::None.
void GameTween::ScaleTo(Drawn, Name, float, float, float, LoopType) {
    engine::Pending("fx: tween facade");
}

void GameTween::ScaleTo_Root(Drawn, Name, float, float, float, LoopType) {
    engine::Pending("fx: tween facade");
}

void GameTween::RotateBy(Object, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::RotateBy(Drawn, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::RotateByWithCallback(Drawn, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::RotateTo(Object, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::RotateTo(Drawn, Name, float, float, LoopType, Ease) {
    engine::Pending("fx: tween facade");
}

void GameTween::StopByName(Object, Name) {
    engine::Pending("fx: tween facade");
}

void GameTween::StopImmediate(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::StopTweensOn(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::StopTweensOfTypeOn(Drawn, TweenTypeID) {
    engine::Pending("fx: tween facade");
}

void GameTween::StopBaseAnims(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::DisableBaseAnims(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::EnableBaseAnims(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::EaseBackToOriginalPosition(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::EaseBackToOriginalScale(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::EaseBackToOriginalRotation(Drawn) {
    engine::Pending("fx: tween facade");
}

void GameTween::EaseBackToOriginalEverything(Drawn) {
    engine::Pending("fx: tween facade");
}
