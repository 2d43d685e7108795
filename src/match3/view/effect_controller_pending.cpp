/*
 * Answers calls to EffectController by passing the label "match3: views" to engine::Pending. The
 * bodies read no argument, which is why the parameters have no names, and they share no state and
 * do not call one another, so the order of calls makes no difference here. Methods with a result
 * follow the call with `return {}`, so if engine::Pending returns, the caller gets that type's
 * default value: false, 0 or an empty Ref.
 */
#include "match3/view/effect_controller.h"

#include "engine/core/pending.h"

namespace match3 {

// Adds nothing to the Fields it is given, so no field of the controller is bound by name through
// this body.
void EffectController::Describe(Fields&) {
    engine::Pending("match3: views");
}

// `{}` is false for a bool, so code that polls this to wait for effects sees none running and goes
// on at once.
bool EffectController::IsRunning() const {
    engine::Pending("match3: views");
    return {};
}

// Gives an empty Ref, so a caller has to test the result before it moves or scales the effect. The
// overload below differs in its second parameter: a Vector3 picks this one and a GridPosition the
// other.
Ref<SceneObject> EffectController::ShowEffectAndDestroy(std::string_view, Vector3, float, float, float, Item,
                                                        std::string_view, float) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> EffectController::ShowEffectAndDestroy(std::string_view, GridPosition, float, float, float, Item) {
    engine::Pending("match3: views");
    return {};
}

// Neither ShowEffectAndDestroy overload forwards to this, so a change here does not reach their
// callers. The result is an empty Ref as well.
Ref<SceneObject> EffectController::DoShowEffectAndDestroy(std::string_view, Vector3, float, float, Item,
                                                          std::string_view, float) {
    engine::Pending("match3: views");
    return {};
}

// Leaves the item as it is, so whoever passed it still has it to deal with after the call.
void EffectController::DestroyEffect(Item, float) {
    engine::Pending("match3: views");
}

void EffectController::ScaleParticle(Item, float) {
    engine::Pending("match3: views");
}

void EffectController::TrailRendererBugFix(Item) {
    engine::Pending("match3: views");
}

void EffectController::SetLayerRecursively(Item, int) {
    engine::Pending("match3: views");
}

// The Ref is not dereferenced, so an empty one gets as far as engine::Pending like a filled one.
// The same holds for the obstacle and addition effects that follow.
void EffectController::PlayElimElementEffect(const Ref<Element>&) {
    engine::Pending("match3: views");
}

void EffectController::PlayBreakObstacleEffect(const Ref<Obstacle>&, int) {
    engine::Pending("match3: views");
}

void EffectController::PlayCrushAdditionEffect(const Ref<Addition>&) {
    engine::Pending("match3: views");
}

void EffectController::PlayAddAdditionEffect(const Ref<Addition>&) {
    engine::Pending("match3: views");
}

void EffectController::PlayComplexBornEffect(const Ref<Element>&) {
    engine::Pending("match3: views");
}

void EffectController::ShowBombFormEffect(int, int, Item) {
    engine::Pending("match3: views");
}

void EffectController::ShowJellyElimEffect(int, int, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowGiftElimEffect(int, int, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowCollectJellyEffectForToyCarActivity(const Ref<Element>&, std::string_view, float) {
    engine::Pending("match3: views");
}

// Does not go through ShowStripedEffect, and neither does ShowVBombEffect, so the three bodies can
// be changed independently.
void EffectController::ShowHBombEffect(int, int, int, float, bool) {
    engine::Pending("match3: views");
}

void EffectController::ShowVBombEffect(int, int, int, float, bool) {
    engine::Pending("match3: views");
}

void EffectController::ShowSBombEffect(int, int, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowEightDirectionBombEffect(int, int, int, float) {
    engine::Pending("match3: views");
}

void EffectController::ShowSquareWithSquare(Vector3, int, int) {
    engine::Pending("match3: views");
}

// Chosen over the Vector3 overload by the types of the first two arguments: two GridPositions land
// here, while a Vector3 followed by an int goes to the one above.
void EffectController::ShowSquareWithSquare(GridPosition, GridPosition, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowCommonCombination(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::ShowColorWithColorCombination(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::ShowColorWithColorExplosion(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::ShowColorWithColorExplosionMagicMirror(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::ShowJamSpreadEffect(int, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowSplashHoneyEffect(int, int, int) {
    engine::Pending("match3: views");
}

void EffectController::ShowShuffleElim(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::ShowShuffleHoleElim(Vector3) {
    engine::Pending("match3: views");
}

void EffectController::RequireFlyDisposeElim(Vector3, float) {
    engine::Pending("match3: views");
}

void EffectController::UmbrellaSideElimParticleFly(Vector2, Vector2, int) {
    engine::Pending("match3: views");
}

// The Ref<Element> that comes back is empty, so no element is made and the caller must check
// before using it as one.
Ref<Element> EffectController::CreateCloverAsMissile(int, int, int) {
    engine::Pending("match3: views");
    return {};
}

void EffectController::ItemFlyToTarget(Item, int, Item, float) {
    engine::Pending("match3: views");
}

// The callback is not run from this body, so a step that waits for it does not start from here.
// The float result is 0, which adds no time where a caller sums it into a delay.
float EffectController::ItemFlyByAnimCurve(Item, Vector2, std::string_view, float, Callback, bool) {
    engine::Pending("match3: views");
    return {};
}

void EffectController::ItemFlyToTargetByAnimCurve(Item, int, bool, float, int, Callback, bool, bool) {
    engine::Pending("match3: views");
}

// Differs from the overload above only in its fifth parameter. An int such as 0 matches the one
// above exactly, and a string literal can only become the string_view here.
void EffectController::ItemFlyToTargetByAnimCurve(Item, int, bool, float, std::string_view, Callback, bool, bool) {
    engine::Pending("match3: views");
}

void EffectController::ItemFlyToOutScreenByAnimCurve(Item, int, Vector2, std::string_view, float, Callback, bool,
                                                     bool) {
    engine::Pending("match3: views");
}

void EffectController::ExitElementFlyToTargetByCurve(Item, int, float, bool) {
    engine::Pending("match3: views");
}

void EffectController::CollectionFlyToTargetByAnimCurve(Item, int, bool, bool, float, int, bool) {
    engine::Pending("match3: views");
}

// Returns 0 as a float, as PlayTriggerFlyAnim does below, so a wait based on either result has no
// length.
float EffectController::PopcornFlyCurve(Vector2, GridPosition) {
    engine::Pending("match3: views");
    return {};
}

float EffectController::PlayTriggerFlyAnim(const Shared<ElementModel>&, GridPosition) {
    engine::Pending("match3: views");
    return {};
}

// Takes the function by value and does not call it, so no int is reported back to the caller.
void EffectController::ProgressIconCurveFly(Vector2, Vector2, std::function<void(int)>, int) {
    engine::Pending("match3: views");
}

// Sets up no state, so OnDestroyed below has nothing to undo.
void EffectController::OnCreated() {
    engine::Pending("match3: views");
}

void EffectController::OnDestroyed() {
    engine::Pending("match3: views");
}

// Without co_await or co_return this is an ordinary function, so engine::Pending is called during
// the call itself and not when the Routine is run. The strings are taken by value, unlike the
// views of ShowEffectAndDestroy, so they do not depend on the caller's text staying alive.
Routine EffectController::DelayShowEffectAndDestroy(std::string, Vector3, float, float, float, Ref<SceneObject>,
                                                    std::string, float) {
    engine::Pending("match3: views");
    return {};
}

void EffectController::ShowStripedEffect(std::string_view, int, GridPosition, float, bool) {
    engine::Pending("match3: views");
}

void EffectController::LiftIntoUi(Item) {
    engine::Pending("match3: views");
}

} // namespace match3
