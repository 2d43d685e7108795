/*
 * Changes how a target looks over time: opacity, colour, visibility, particle size, camera size
 * and canvas rectangle. Apart from blinking, each action's `Begin` reads the starting value it
 * needs and returns a driver that blends from there to the end. The blends are unclamped, so an
 * ease that overshoots also carries the property past its end. Blinking keeps its own state
 * instead, because it must restore the target when it stops.
 */
#include "fx/actions/look_actions.h"

#include "core/extensions/custom_extension.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera.h"
#include "fx/actions/custom_action_extension.h"

namespace WqKit::Actions {
namespace {

using engine::LerpUnclamped;
using engine::RectTransform;
using Display = CustomActionExtension;
using Driver = IntervalAction::Driver;

Driver Fade(float from, float to) {
    return [from, to](SceneObject& target, float t) { Display::setOpacity(Ref(&target), LerpUnclamped(from, to, t)); };
}

Driver Tint(Color from, Color to) {
    return [from, to](SceneObject& target, float t) {
        // The alpha is forced to 1, so a tint also makes a transparent target opaque.
        Display::setColor(Ref(&target), LerpUnclamped(from, to, t).WithAlpha(1));
    };
}

// Blends one property of the target's rectangle, named by its getter and setter, from its present
// value to `end`.
Driver ChangeRect(SceneObject& target, Vector2 (RectTransform::*get)() const, void (RectTransform::*set)(Vector2),
                  Vector2 end) {
    const Ref<RectTransform> rect = target.GetComponent<RectTransform>();
    // Objects without a rectangle get an empty driver, which the run ignores.
    if (!rect)
        return nullptr;
    return [rect, set, start = std::invoke(get, *rect), end](SceneObject&, float t) {
        // Checked at each update, as the component can be destroyed while its object lives on.
        if (rect)
            std::invoke(set, *rect, LerpUnclamped(start, end, t));
    };
}

class KKBlinkState : public KKFiniteTimeActionState {
public:
    KKBlinkState(const KKBlink& action, const Ref<SceneObject>& target)
        : KKFiniteTimeActionState(action, target), Times(action.Times()), OriginalState(Display::getVisible(target)) {}

    void Update(float t) override {
        // Each blink is hidden in its first half and shown in its second. With 3 blinks, a time of
        // 0.4 gives 1.2, whose fraction 0.2 means hidden; 0.25 gives 0.75, which means shown. A
        // finished run leaves the visibility alone.
        if (!IsDone())
            Display::setVisible(Target, std::fmod(t * static_cast<float>(Times), 1.0f) > 0.5f);
    }

    void Stop() override {
        // Puts back what was seen at the start, whichever half the last blink was in. The manager
        // sends no `Stop` to a run that is removed early, so such a target keeps its momentary
        // state.
        Display::setVisible(Target, OriginalState);
        KKFiniteTimeActionState::Stop();
    }

private:
    unsigned Times;
    bool OriginalState;
};

} // namespace

FiniteAction KKFadeIn::Reverse() const {
    // The 0 is only a placeholder for the duration, which is taken from this action.
    return AsLongAsThis(KKFadeOut(0));
}

Driver KKFadeIn::Begin(SceneObject&) const {
    return Fade(0, 1);
}

Driver KKFadeOut::Begin(SceneObject&) const {
    return Fade(1, 0);
}

Driver KKFadeTo::Begin(SceneObject& target) const {
    // Starts from the opacity at the moment the run begins, so it joins smoothly onto an earlier
    // fade.
    return Fade(Display::getOpacity(Ref(&target)), ToOpacity);
}

Driver KKFontFadeTo::Begin(SceneObject& target) const {
    const Ref<engine::Text> text = target.GetComponent<engine::Text>();
    // The text is looked up once and kept by the driver, so the updates need no search.
    return [text, from = Display::getOpacity(text), to = ToOpacity](SceneObject&, float t) {
        Display::setTextOpacity(text, LerpUnclamped(from, to, t));
    };
}

FiniteAction KKSkeletonFadeIn::Reverse() const {
    return AsLongAsThis(KKSkeletonFadeOut(0));
}

Driver KKSkeletonFadeIn::Begin(SceneObject&) const {
    return [](SceneObject& target, float t) { CustomExtension::SetAlpha(Ref(&target), t); };
}

Driver KKSkeletonFadeOut::Begin(SceneObject&) const {
    return [](SceneObject& target, float t) { CustomExtension::SetAlpha(Ref(&target), 1 - t); };
}

Driver KKTintTo::Begin(SceneObject& target) const {
    return Tint(Display::getColor(Ref(&target)), ColorTo);
}

Driver KKTintBy::Begin(SceneObject& target) const {
    const Color from = Display::getColor(Ref(&target));
    // The end colour is fixed here from the current one, so successive runs add up. The delta's
    // alpha has no effect, since `Tint` sets its own.
    return Tint(from, from + m_delta);
}

Shared<CustomActionState> KKBlink::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKBlinkState>(*this, target);
}

Driver KKScaleParticleTo::Begin(SceneObject& target) const {
    // The scales are relative to the size found here. With a size of 0.5, going from 1 to 2 shows
    // 0.75 halfway, and a further run would start from the size left behind.
    const float originSize = Display::GetParticleStartSize(Ref(&target));
    return [originSize, from = StartScale, to = EndScale](SceneObject& object, float t) {
        Display::SetParticleSize(Ref(&object), LerpUnclamped(from, to, t) * originSize);
    };
}

Driver WqCameraSizeChangeTo::Begin(SceneObject&) const {
    // The starting size is read from the camera just below, so a missing one has to end here.
    if (!m_camera)
        return nullptr;
    return [camera = m_camera, start = m_camera->orthographicSize, end = m_size](SceneObject&, float t) {
        // The camera is separate from the run's target and may be destroyed before it.
        if (camera)
            camera->orthographicSize = LerpUnclamped(start, end, t);
    };
}

Driver KKUIAnchorPositionChangeTo::Begin(SceneObject& target) const {
    return ChangeRect(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, m_position);
}

Driver KKUISizeChangeTo::Begin(SceneObject& target) const {
    return ChangeRect(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, m_size);
}

} // namespace WqKit::Actions
