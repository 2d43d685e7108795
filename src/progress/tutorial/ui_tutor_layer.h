#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

#include <array>
#include <functional>

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class UI_DialogueTip;

namespace QelmCore {

class ActionSequence;

// Lets touches through its object where they fall inside a rectangle of the screen, edges included, while enabled.
class UI_RayIgnore : public Component, public engine::IRaycastFilter {
public:
    void Describe(Fields& fields) override;

    // In screen pixels from the lower left; y grows upward, so top > bottom. With a delay, in seconds of real time that
    // run on while the game is paused, the zone comes that much later; `then` runs once it is set.
    void SetNotIgnoreScreenZone(float l, float r, float t, float b, float dt = 0, std::function<void()> cb = {});
    // Off, touches are caught everywhere; on again, the last zone lets them through.
    void SetEnable(bool e) { enable = e; }
    bool HasZone() const { return enable; }
    Rect Zone() const { return Rect::FromMinMax({left, bottom}, {right, top}); }

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

private:
    void ApplyZone(float l, float r, float t, float b, std::function<void()> cb);
    Routine ApplyZoneAfter(float dt, float l, float r, float t, float b, std::function<void()> cb);

    bool enable = false;
    float left = 0, right = 0, top = 0, bottom = 0;
    // The last that came with a zone, run as it was set.
    std::function<void()> mCallBack;
};

// The full-screen overlay of the tutorials: a dim image that takes touches outside its hole, and a speech bubble.
// It stands above every panel, but while the current step points at the garden and a panel has come up over the
// garden all the same, the bubble and the pointers give way until the panel is gone: they speak of what it hides.
class UI_TutorLayer : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    // The bubble and the pointers are held back for a panel.
    bool GivesWay() const { return m_givesWay; }

    void ShowDialogue(const std::string& icon, const std::string& content, bool showProfile);
    void HideDialog();

    // Makes the layer's root the parent of a new copy of a template, last among its children.
    Ref<SceneObject> AddShowObject(const std::string& address);

    Ref<engine::Image> MaskLayer_;
    Ref<UI_RayIgnore> UI_RayIgnore_;
    Ref<UI_DialogueTip> dialogueTip; // optional
    Ref<engine::CanvasGroup> group;  // fades the whole layer; optional

private:
    bool m_givesWay = false;
};

// On a show object: the action sequences that it plays as it comes and as its step ends.
class UI_TutorShowObject : public Component {
public:
    void Describe(Fields& fields) override;

    void RunEnterAction();
    // Stops the entrance where it is.
    void RunOutAction();
    // Of the object and its active descendants.
    static void RunEnterActions(const Ref<SceneObject>& root);
    static void RunOutActions(const Ref<SceneObject>& root);

    Shared<ActionSequence> EnterAction_;
    Shared<ActionSequence> OutAction_;

protected:
    void OnLoaded() override;

private:
    std::string m_enterActionName;
    std::string m_outActionName;
    engine::Tween EnterTween_;
};

// Hears a click on its object: a press and release closer than 10 pixels, once.
class UI_TutorClick : public Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void ReUseEvent() { mEventUsed = false; }

    Event<> OnClick;

private:
    bool mEventUsed = false;
    Vector2 PointDownPos_{0, 0};
};

// Keeps a mask over a control that moves, and sets the layer's touch zone to it, after an optional delay.
class UI_TudorTouchZoneFollow : public Component {
public:
    void Init(const Ref<UI_TutorLayer>& layer, const Ref<engine::RectTransform>& controlRect,
              const Ref<engine::Canvas>& canvas, const Ref<SceneObject>& showObject, float delay,
              std::function<void()> afterAction);

    // The control's corners on the screen: bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> ScreenCorners(const engine::RectTransform& control, const engine::Canvas& canvas);
    // Puts an object of the layer at the middle of the corners.
    static void PlaceAtCentre(const Ref<SceneObject>& object, const UI_TutorLayer& layer,
                              const std::array<Vector3, 4>& corners);

private:
    void LateUpdate() override;

    std::array<Vector3, 4> fourCorners{};
    Ref<UI_TutorLayer> mUI_TutorLayer_;
    Ref<engine::RectTransform> mUI_TutorLayerRT_;
    Ref<engine::RectTransform> mDestControlRT_;
    Ref<engine::Canvas> mWorldCanvas_;
    Ref<SceneObject> mShowObject_;
    float mSetIgnoreZoneDelayTime_ = 0;
    bool mWillDelayCallAction_ = false;
    std::function<void()> mAfterIgnoreZoneTimeAction_;
};

} // namespace QelmCore

using QelmCore::UI_RayIgnore, QelmCore::UI_TutorClick, QelmCore::UI_TutorLayer, QelmCore::UI_TutorShowObject;
