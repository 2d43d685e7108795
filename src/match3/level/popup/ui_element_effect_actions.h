#pragma once

#include "fx/actions/custom_action.h"
#include "match3/view/effects/curve_template.h"

// The animations of which a UIElementEffect has one for each occasion.
namespace match3 {

// Does nothing and never finishes.
class UIElementEffectBaseAction : public Component {
public:
    using Callback = std::function<void()>;

    // Gives the duration.
    virtual float StartAction(const Ref<SceneObject>& target, Callback finishCallback);
    virtual void StopAction() {}
    virtual void FinishAction();

private:
    void OnDestroyed() override { StopAction(); }

    Callback m_finishCallback;
};

// Finishes at once.
class UIElementEffectNoneAction : public UIElementEffectBaseAction {
public:
    float StartAction(const Ref<SceneObject>& target, Callback finishCallback) override;
};

// Plays a scripted tween.
class UIElementEffectCurveTemplateAction : public UIElementEffectBaseAction {
public:
    void Describe(Fields& fields) override;
    float StartAction(const Ref<SceneObject>& target, Callback finishCallback) override;
    void StopAction() override;

    std::string name;
    CurveTemplateInfo info;

private:
    Ref<CurveTemplate> m_curve;
    Ref<SceneObject> m_target;
};

// Waits `delayTime`, then runs a list of steps.
class UIElementEffectSequenceAction : public UIElementEffectBaseAction {
public:
    void Describe(Fields& fields) override { fields.Add("delayTime", delayTime); }
    float StartAction(const Ref<SceneObject>& target, Callback finishCallback) override;
    void StopAction() override;

    float delayTime = 0;

protected:
    using Steps = std::vector<FiniteAction>;

    // Puts the view, which is at rest, into its first pose, and gives the steps from there.
    virtual Steps Begin(const Ref<SceneObject>& view) const = 0;

    Ref<SceneObject> m_target;

private:
    Shared<CustomActionState> m_run;
};

class UIElementEffectStableAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>&) const override { return {}; }
};

class UIElementEffectClickDownAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

class UIElementEffectClickUpAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

class UIElementEffectFadeInAction : public UIElementEffectSequenceAction {
public:
    void StopAction() override;

private:
    Steps Begin(const Ref<SceneObject>& view) const override;
};

class UIElementEffectFadeOutAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

// Grows from nothing and wobbles.
class UIElementEffectPendantJellyPopAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

// Swings to rest, like a sign on a string.
class UIElementEffectPendantSwayShowAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

class UIElementEffectPendantSwayHideAction : public UIElementEffectSequenceAction {
public:
    void Describe(Fields& fields) override { fields.Add("act1Time", act1Time); }

    float act1Time = 0; // Of the first swing.

private:
    Steps Begin(const Ref<SceneObject>& view) const override;
};

// Comes down like a stamp.
class UIElementEffectTagAction : public UIElementEffectSequenceAction {
    Steps Begin(const Ref<SceneObject>& view) const override;
};

} // namespace match3
