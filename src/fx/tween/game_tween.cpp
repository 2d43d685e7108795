/*
 * Starts, replaces and stops the named tweens that move, scale, turn and shake objects, and fades
 * the camera's view. Nearly all of them pass through Start, which ends the tween of the same
 * object, name and kind before it makes the new one. For a drawn object, positions are tweened on
 * its mover, scale and rotation on its own object, and the root versions on its root, so these can
 * run side by side. A missing object generally makes a call do nothing.
 */
#include "fx/tween/game_tween.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_base_anim_tween.h"
#include "fx/components/component_shake_watcher.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"

namespace {

using engine::Axes;
using engine::Ease;
using engine::Placement;
using engine::Tween;
using engine::Tweens;
using Object = GameTween::Object;
using Drawn = GameTween::Drawn;
using Name = GameTween::Name;

constexpr float kPunchTime = 1.5f;
constexpr float kPunchGrowth = 0.5f;
constexpr float kShakeTime = 0.5f;
constexpr float kHomeTime = 0.2f;

// Ends the tween that a new one replaces. A punch or shake jumps to its end, so that the new one swings about the same
// rest and repeats cannot walk the object away.
void MakeWay(Object object, Name name, std::string_view kind) {
    if (object)
        Tweens::Kill({object, name, kind}, kind.starts_with("Punch") || kind.starts_with("Shake"));
}

// Starts the tween that `make` gives, under a name and a kind that begins with its `TweenTypeID`.
template <class Make>
Tween Start(Object object, Name name, const char* kind, LoopType loop, const Make& make) {
    // The test comes before `make` is called, so the callers' lambdas may use the object freely.
    // The empty tween returned here must bear chained calls, since MoveTo_Root hooks a callback
    // onto whatever it gets.
    if (!object)
        return {};
    // The old tween must end before `make` runs, because the new one may read its starting values
    // from the object, as ScaleBy does.
    MakeWay(object, name, kind);
    const Tween tween = make().SetName(name).SetKind(kind);
    // A looping tween never ends by itself; it runs until it is replaced or killed.
    if (loop != LoopType::None)
        tween.SetLoops(Tween::kForever,
                       loop == LoopType::Loop ? engine::LoopMode::Restart : engine::LoopMode::PingPong);
    return tween;
}

// Local and world moves share one kind, so either replaces the other under the same name. Only x
// and y are tweened, so the 0 given for z has no effect.
Tween StartMoveTo(Object object, Name name, bool isLocal, float time, Vector2 to, LoopType loop, Ease ease) {
    const Placement what = isLocal ? Placement::LocalPosition : Placement::Position;
    return Start(object, name, "MoveTo", loop,
                 [&] { return Tweens::To(object, what, {to, 0}, time, Axes::XY).SetEase(ease); });
}

Tween StartRotateBy(Object object, Name name, float time, float degrees, LoopType loop, Ease ease) {
    // Relative, so the degrees are added to the angle at the start; RotateTo leaves that out and
    // turns to the angle itself.
    return Start(object, name, "RotateBy", loop,
                 [&] { return Tweens::Turn(object, degrees, time).SetRelative().SetEase(ease); });
}

void StartPunchScale(Object object, Name name, float time, Vector2 amount) {
    Start(object, name, "PunchScale", LoopType::None,
          [&] { return Tweens::Punch(object, Placement::Scale, {amount, 0}, time); });
}

void StartShake(Object object, Name name, Placement what, Vector2 amount, float time) {
    Start(object, name, "ShakePosition", LoopType::None,
          [&] { return Tweens::Shake(object, what, {amount, 0}, time); });
}

// Passes a null component on as a null object, which Start then ignores, so callers need no check
// of their own.
template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& component) {
    return component ? component->Object() : nullptr;
}

Ref<SceneObject> MoverOf(Drawn drawn) {
    return drawn ? drawn->m_localPositionAnimTarget : nullptr;
}

Ref<SceneObject> RootOf(Drawn drawn) {
    return drawn ? drawn->m_root : nullptr;
}

// Ends the tweens whose kind begins with the prefix, on the object and its mover; an empty prefix
// fits every kind. Tweens on the root go on. The restoring at the end is the same for any prefix,
// and happens even if nothing was running.
void StopAndRestore(Drawn drawn, std::string_view kindPrefix) {
    if (!drawn)
        return;
    for (const Ref<SceneObject>& object : {ObjectOf(drawn), MoverOf(drawn)}) {
        if (object)
            Tweens::Kill({object, {}, kindPrefix});
    }
    drawn->RestoreLocalPositionScaleRotation();
}

// Without a `from`, the fade starts at the veil's present alpha, so fading out during an
// unfinished fade in goes on from there without a jump.
void FadeVeil(Object veil, std::optional<float> from, float to, float seconds) {
    if (!veil)
        return;
    const Ref<engine::Sprite> sprite = veil->GetComponent<engine::Sprite>();
    // The old fade goes first, or it could overwrite the alpha set on the next line.
    Tweens::KillOn(sprite);
    sprite->SetColor(sprite->GetColor().WithAlpha(from.value_or(sprite->GetColor().a)));
    Tweens::Fade(sprite, to, seconds);
}

} // namespace

// The growth is a share of the resting scale: 0.5 on a scale of 2 by 1.5 punches by 1 by 0.75.
// Without `resetFirst`, a scale that another tween has changed is the one it swings about.
void GameTween::PunchScale(Drawn drawn, Name name, float time, float xGrowth, float yGrowth, bool resetFirst) {
    if (!drawn)
        return;
    const Vector3 resting = drawn->m_restingScale;
    if (resetFirst) {
        // The running punch has to end before the scale is set, or it would go on writing its own.
        // Start looks for it again and finds nothing.
        MakeWay(drawn->Object(), name, "PunchScale");
        drawn->Object()->SetLocalScale(resting);
    }
    StartPunchScale(drawn->Object(), name, time, {resting.x * xGrowth, resting.y * yGrowth});
}

void GameTween::PunchScale(Drawn drawn, Name name, bool resetFirst) {
    PunchScale(drawn, name, kPunchGrowth, resetFirst);
}

// Differs from the next overload only in its last parameter: with a bool there, the number before
// it is the growth; with a float, it is the time. Pass the exact types, as a wrong one changes the
// meaning or makes the call ambiguous.
void GameTween::PunchScale(Drawn drawn, Name name, float xyGrowth, bool resetFirst) {
    PunchScale(drawn, name, kPunchTime, xyGrowth, xyGrowth, resetFirst);
}

void GameTween::PunchScale(Drawn drawn, Name name, float time, float xyGrowth) {
    PunchScale(drawn, name, time, xyGrowth, xyGrowth, true);
}

// For a plain object no resting scale is known, so the growth is an absolute amount of scale, not
// a share.
void GameTween::PunchScale(Object object, Name name, float time, float xyGrowth) {
    StartPunchScale(object, name, time, Vector2(xyGrowth));
}

// The magnitude stretches time and growth alike: 2 gives a punch of 3 seconds and a growth of 1.
void GameTween::PunchScale(Object object, Name name, float magnitude) {
    PunchScale(object, name, kPunchTime * magnitude, kPunchGrowth * magnitude);
}

void GameTween::PunchPosition(Object object, Name name, float time, float x, float y, LoopType loop) {
    Start(object, name, "PunchPosition", loop,
          [&] { return Tweens::Punch(object, Placement::LocalPosition, {x, y, 0}, time); });
}

// Turns a relative growth into an absolute one by the mean of the resting scale: 2 by 1 with a
// growth of 0.5 gives 0.75. The drawn object must not be null.
float GameTween::GetRelativeScaleFactor(Drawn drawn, float xyGrowth) {
    return (drawn->m_restingScale.x + drawn->m_restingScale.y) * 0.5f * xyGrowth;
}

bool GameTween::ObjectHasScaleAnimPlaying(Drawn drawn) {
    return ObjectHasScaleAnimPlaying(ObjectOf(drawn));
}

bool GameTween::ObjectHasScaleAnimPlaying(Object object) {
    // The search goes by how a kind begins: "Scale" finds ScaleTo and ScaleBy, but PunchScale
    // needs a search of its own. Tweens on a drawn object's root are not seen.
    return object && !(Tweens::Find({object, {}, "Scale"}).empty() && Tweens::Find({object, {}, "PunchScale"}).empty());
}

void GameTween::ShakePosition(Object object, Name name, float xAmount, float yAmount) {
    StartShake(object, name, Placement::LocalPosition, {xAmount, yAmount}, kShakeTime);
}

void GameTween::ShakeCamera(float amount, float seconds) {
    StartShake(ObjectOf(CameraManager::Camera()), "", Placement::Position, Vector2(amount), seconds);
}

void GameTween::ShakeCamera_VerticalImpact(float amount) {
    const Ref<SceneObject> camera = ObjectOf(CameraManager::Camera());
    if (!camera)
        return;
    const Ref<SceneObject> watcher = ObjectOf(CameraManager::ShakeHandler());
    // The shake handler takes the shake if there is one, and the camera itself otherwise. Without
    // a camera nothing shakes, even if there is a handler.
    StartShake(watcher ? watcher : camera, "", Placement::Position, {0, amount}, kShakeTime);
}

void GameTween::TryAddCameraFadeObject() {
    // The veil is made at the first fade and kept for later ones. Without a camera it stays null,
    // which FadeVeil accepts.
    if (!s_cameraFadeObject && CameraManager::Camera())
        s_cameraFadeObject = Instantiate("fx/camera_fade");
}

void GameTween::FadeCameraOut(float seconds) {
    TryAddCameraFadeObject();
    FadeVeil(s_cameraFadeObject, std::nullopt, 1, seconds);
}

void GameTween::FadeCameraIn(float seconds) {
    TryAddCameraFadeObject();
    FadeVeil(s_cameraFadeObject, 1, 0, seconds);
}

void GameTween::MoveTo(Object object, Name name, bool isLocal, float time, float x, float y, Ease ease) {
    StartMoveTo(object, name, isLocal, time, {x, y}, LoopType::None, ease);
}

Tween GameTween::MoveTo(Object object, Name name, bool isLocal, float time, float x, float y, LoopType loop,
                        Ease ease) {
    return StartMoveTo(object, name, isLocal, time, {x, y}, loop, ease);
}

void GameTween::MoveTo(Drawn drawn, Name name, float time, float x, float y) {
    MoveTo(MoverOf(drawn), name, true, time, x, y);
}

void GameTween::MoveTo_Root(Drawn drawn, Name name, float time, float x, float y) {
    // The callback holds its own copy of `drawn`, as it runs long after this function has
    // returned.
    StartMoveTo(RootOf(drawn), name, true, time, {x, y}, LoopType::None, Ease::OutQuad)
        .OnComplete(Guard(drawn, [drawn] { drawn->Tween_MoveTo_Root_OnCompleteCallback(); }));
}

void GameTween::MoveBy(Object object, Name name, float time, float x, float y, LoopType loop, Ease ease) {
    // The offset counts from where the object is now. If a move by 1 is replaced at 0.4 by
    // another, the object ends at 1.4, because a replaced move stops where it is.
    Start(object, name, "MoveBy", loop,
          [&] { return Tweens::LocalMove(object, {x, y, 0}, time, Axes::XY).SetRelative().SetEase(ease); });
}

void GameTween::MoveBy(Drawn drawn, Name name, float time, float x, float y, LoopType loop, Ease ease) {
    MoveBy(MoverOf(drawn), name, time, x, y, loop, ease);
}

void GameTween::ScaleBy(Object object, Name name, float time, float multiplier, LoopType loop, Ease ease) {
    // The target is fixed when the tween starts, from the scale at that moment: doubling 1 and
    // then doubling again at 1.5 aims for 3, not 4.
    Start(object, name, "ScaleBy", loop,
          [&] { return Tweens::Scale(object, object->LocalScale() * multiplier, time, Axes::XY).SetEase(ease); });
}

void GameTween::ScaleBy(Drawn drawn, Name name, float time, float multiplier, LoopType loop, Ease ease) {
    ScaleBy(ObjectOf(drawn), name, time, multiplier, loop, ease);
}

void GameTween::ScaleTo(Object object, Name name, float time, float x, float y, LoopType loop, Ease ease) {
    // The z of 1 is never applied, since the tween is limited to x and y.
    Start(object, name, "ScaleTo", loop,
          [&] { return Tweens::Scale(object, {x, y, 1}, time, Axes::XY).SetEase(ease); });
}

void GameTween::ScaleTo(Object object, Name name, float time, float x, float y, Ease ease) {
    ScaleTo(object, name, time, x, y, LoopType::None, ease);
}

void GameTween::ScaleTo(Drawn drawn, Name name, float time, float x, float y, LoopType loop) {
    ScaleTo(ObjectOf(drawn), name, time, x, y, loop);
}

void GameTween::ScaleTo_Root(Drawn drawn, Name name, float time, float x, float y, LoopType loop) {
    ScaleTo(RootOf(drawn), name, time, x, y, loop);
}

void GameTween::RotateBy(Object object, Name name, float time, float degrees, LoopType loop, Ease ease) {
    StartRotateBy(object, name, time, degrees, loop, ease);
}

void GameTween::RotateBy(Drawn drawn, Name name, float time, float degrees, LoopType loop, Ease ease) {
    StartRotateBy(ObjectOf(drawn), name, time, degrees, loop, ease);
}

void GameTween::RotateByWithCallback(Drawn drawn, Name name, float time, float degrees, LoopType loop, Ease ease) {
    const auto tell = Guard(drawn, [drawn, name] { drawn->TweenRotateByOnCompleteCallback(name); });
    const Tween tween = StartRotateBy(ObjectOf(drawn), name, time, degrees, loop, ease);
    // An endless tween never completes, so with a loop the callback comes after each round
    // instead. It passes the name, by which the object can tell its rotations apart.
    loop == LoopType::None ? tween.OnComplete(tell) : tween.OnLoop(tell);
}

Tween GameTween::RotateTo(Object object, Name name, float time, float degrees, LoopType loop, Ease ease) {
    return Start(object, name, "RotateTo", loop, [&] { return Tweens::Turn(object, degrees, time).SetEase(ease); });
}

void GameTween::RotateTo(Drawn drawn, Name name, float time, float degrees, LoopType loop, Ease ease) {
    RotateTo(ObjectOf(drawn), name, time, degrees, loop, ease);
}

// Ends tweens of this name whatever their kind, but on this one object. A drawn object's moves run
// on its mover, so that is the object to pass for them.
void GameTween::StopByName(Object object, Name name) {
    if (object)
        Tweens::Kill({object, name, {}});
}

// Touches the drawn object's own tweens alone and restores nothing, so scale and rotation are not
// put back to rest and moves on the mover continue.
void GameTween::StopImmediate(Drawn drawn) {
    Tweens::KillOn(ObjectOf(drawn));
}

void GameTween::StopTweensOn(Drawn drawn) {
    StopAndRestore(drawn, {});
}

void GameTween::StopTweensOfTypeOn(Drawn drawn, TweenTypeID type) {
    // The enumerator's name serves as the prefix, so renaming one without the kind strings given
    // to Start would leave its tweens running.
    StopAndRestore(drawn, EnumName(type));
}

void GameTween::StopBaseAnims(Drawn drawn) {
    if (drawn && drawn->m_baseAnimComponent)
        drawn->m_baseAnimComponent->StopAnim();
}

void GameTween::DisableBaseAnims(Drawn drawn) {
    if (drawn && drawn->m_baseAnimComponent)
        drawn->m_baseAnimComponent->DisableAnim();
}

void GameTween::EnableBaseAnims(Drawn drawn) {
    if (drawn && drawn->m_baseAnimComponent)
        drawn->m_baseAnimComponent->EnableAnim();
}

void GameTween::EaseBackToOriginalPosition(Drawn drawn) {
    // The fixed name replaces an earlier return home, but not moves under other names; stop those
    // first if they would pull elsewhere.
    if (drawn)
        MoveTo(drawn, "EasePositionHome", kHomeTime, drawn->m_originalPosition.x, drawn->m_originalPosition.y);
}

void GameTween::EaseBackToOriginalScale(Drawn drawn) {
    if (drawn)
        ScaleTo(drawn, "EaseScaleHome", kHomeTime, drawn->m_restingScale.x, drawn->m_restingScale.y, LoopType::None);
}

void GameTween::EaseBackToOriginalRotation(Drawn drawn) {
    // Only the z angle is restored, as rotation here is within the plane.
    if (drawn)
        RotateTo(drawn, "EaseRotationHome", kHomeTime, engine::ToEuler(drawn->m_originalRotation).z);
}

void GameTween::EaseBackToOriginalEverything(Drawn drawn) {
    EaseBackToOriginalPosition(drawn);
    EaseBackToOriginalScale(drawn);
    EaseBackToOriginalRotation(drawn);
}
