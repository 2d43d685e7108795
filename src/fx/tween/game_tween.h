#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

class DrawnObject;

// Families of tweens, for stopping some and not others. Each also covers those whose name begins with its own.
enum class TweenTypeID { Punch, PunchScale, Move, MoveBy, Scale, ScaleBy, Rotate, RotateBy };

enum class LoopType { None, Loop, PingPong };

// The short animations of board objects, plain objects and the garden camera. Moves, scales and punches touch x and y
// only, and turns are degrees about z. A board object is moved by its position-animation target, and scaled and turned
// itself. A new tween replaces a running one of the same kind and name; nothing starts on an object that is gone.
class GameTween {
public:
    using Object = const Ref<SceneObject>&;
    using Drawn = const Ref<DrawnObject>&;
    using Name = const std::string&;
    using Ease = engine::Ease;

    // Punches. A board object grows in proportion to its resting scale, a plain object by the amount itself.
    static void PunchScale(Drawn drawn, Name name, float time, float xGrowth, float yGrowth, bool resetFirst);
    static void PunchScale(Drawn drawn, Name name, bool resetFirst = true);
    static void PunchScale(Drawn drawn, Name name, float xyGrowth, bool resetFirst);
    static void PunchScale(Drawn drawn, Name name, float time, float xyGrowth);
    static void PunchScale(Object object, Name name, float time, float xyGrowth);
    static void PunchScale(Object object, Name name, float magnitude = 1);
    static void PunchPosition(Object object, Name name, float time, float x, float y, LoopType loop);
    static float GetRelativeScaleFactor(Drawn drawn, float xyGrowth);
    static bool ObjectHasScaleAnimPlaying(Drawn drawn);
    static bool ObjectHasScaleAnimPlaying(Object object);

    // Shakes and fades
    static void ShakePosition(Object object, Name name, float xAmount, float yAmount);
    static void ShakeCamera(float amount, float seconds);
    static void ShakeCamera(float scale = 1) { ShakeCamera(0.05f * scale, 0.5f * scale); }
    static void ShakeCamera_LandKilled() { ShakeCamera(0.05f, 1); }
    static void ShakeCamera_Defeated() { ShakeCamera(0.12f, 5); }
    static void ShakeCamera_VerticalImpact(float amount = 0.075f);
    // A black veil over the garden and under the UI, which goes with the scene.
    static void TryAddCameraFadeObject();
    static void FadeCameraOut(float seconds);
    static void FadeCameraIn(float seconds);

    // Moves
    static void MoveTo(Object object, Name name, bool isLocal, float time, float x, float y, Ease ease = Ease::OutQuad);
    static engine::Tween MoveTo(Object object, Name name, bool isLocal, float time, float x, float y, LoopType loop,
                                Ease ease);
    static void MoveTo(Drawn drawn, Name name, float time, float x, float y);
    static void MoveTo_Root(Drawn drawn, Name name, float time, float x, float y);
    static void MoveBy(Object object, Name name, float time, float x, float y, LoopType loop, Ease ease);
    static void MoveBy(Drawn drawn, Name name, float time, float x, float y, LoopType loop, Ease ease = Ease::OutQuad);

    // Scales
    static void ScaleBy(Object object, Name name, float time, float multiplier, LoopType loop, Ease ease);
    static void ScaleBy(Drawn drawn, Name name, float time, float multiplier, LoopType loop, Ease ease = Ease::OutQuad);
    static void ScaleTo(Object object, Name name, float time, float x, float y, LoopType loop,
                        Ease ease = Ease::OutQuad);
    static void ScaleTo(Object object, Name name, float time, float x, float y, Ease ease);
    static void ScaleTo(Drawn drawn, Name name, float time, float x, float y, LoopType loop);
    static void ScaleTo_Root(Drawn drawn, Name name, float time, float x, float y, LoopType loop);
    static void ScaleToZero(Drawn drawn, Name name, float time) { ScaleTo(drawn, name, time, 0, 0, LoopType::None); }

    // Turns
    static void RotateBy(Object object, Name name, float time, float degrees, LoopType loop, Ease ease);
    static void RotateBy(Drawn drawn, Name name, float time, float degrees, LoopType loop, Ease ease = Ease::OutQuad);
    // Tells the board object at the end, or at the end of every leg of a loop.
    static void RotateByWithCallback(Drawn drawn, Name name, float time, float degrees, LoopType loop, Ease ease);
    static engine::Tween RotateTo(Object object, Name name, float time, float degrees, LoopType loop, Ease ease);
    static void RotateTo(Drawn drawn, Name name, float time, float degrees, LoopType loop = LoopType::None,
                         Ease ease = Ease::OutQuad);

    // Stopping. `StopTweensOn` and `StopTweensOfTypeOn` also put the object back at rest; its root is left alone.
    static void StopByName(Object object, Name name);
    static void StopImmediate(Drawn drawn);
    static void StopTweensOn(Drawn drawn);
    static void StopTweensOfTypeOn(Drawn drawn, TweenTypeID type);
    static void StopBaseAnims(Drawn drawn);
    static void DisableBaseAnims(Drawn drawn);
    static void EnableBaseAnims(Drawn drawn);

    // Gliding back to rest. They stop nothing first.
    static void EaseBackToOriginalPosition(Drawn drawn);
    static void EaseBackToOriginalScale(Drawn drawn);
    static void EaseBackToOriginalRotation(Drawn drawn);
    static void EaseBackToOriginalEverything(Drawn drawn);

private:
    static inline Ref<SceneObject> s_cameraFadeObject;
};
