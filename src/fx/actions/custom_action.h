#pragma once

#include <concepts>
#include <limits>
#include <memory>

#include "engine/prelude.h"

namespace WqKit::Actions {

class CustomActionState;
class KKFiniteTimeAction;

// Seconds given to a new action are divided by this. The match-3 engine keeps it at its own speed.
inline float currentAccelerate = 1;

enum class CustomActionTag { Invalid = -1 };

// A shared action. An action written in place turns into one, so that a tree reads as a single expression:
// `KKSequence(KKEaseQuadOut(KKMoveTo(0.3f, goal)), WqCallFunc(this, &Piece::OnLanded))`.
template <class Base>
class ActionHandle : public Shared<Base> {
public:
    ActionHandle() = default;
    ActionHandle(std::nullptr_t) {}
    template <std::derived_from<Base> Action>
    ActionHandle(const Shared<Action>& action) : Shared<Base>(action) {}
    template <std::derived_from<Base> Action>
    ActionHandle(Action action) : Shared<Base>(std::make_shared<Action>(std::move(action))) {}
};

// A recipe for an animation. It never changes as it runs, so it can be started any number of times, on any targets.
class CustomAction : public std::enable_shared_from_this<CustomAction> {
public:
    virtual ~CustomAction() = default;

    // A new run, which takes from the target whatever it starts from.
    virtual Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const = 0;

    int Tag = static_cast<int>(CustomActionTag::Invalid); // by which its runs are found and stopped
};

using AnyAction = ActionHandle<CustomAction>;
using FiniteAction = ActionHandle<KKFiniteTimeAction>;

// An action with a duration.
class KKFiniteTimeAction : public CustomAction {
public:
    // What an action of no length lasts.
    static constexpr float kEpsilon = std::numeric_limits<float>::min();

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    // A new action that plays this one backwards. Throws for one that has no way back.
    virtual FiniteAction Reverse() const;

    float Duration() const { return m_duration; }
    // Takes the seconds as they are, without the acceleration.
    void SetDuration(float seconds) { m_duration = seconds == 0 ? kEpsilon : seconds; }

protected:
    explicit KKFiniteTimeAction(float seconds = 0) { SetDuration(seconds / currentAccelerate); }

    // For reverses, whose duration has been scaled once already.
    template <class Action>
    FiniteAction AsLongAsThis(Action action) const {
        action.SetDuration(Duration());
        return action;
    }

private:
    float m_duration = kEpsilon;
};

// One run of an action on a target.
class CustomActionState {
public:
    CustomActionState(const CustomAction& action, const Ref<SceneObject>& target)
        : Target(target), OriginalTarget(target), Action(action.weak_from_this().lock()) {}
    virtual ~CustomActionState() = default;

    virtual bool IsDone() const { return true; }
    virtual void Stop() { Target = nullptr; }
    virtual void Step(float /*seconds*/) {}
    // Shows the action at a fraction of its duration; an ease may pass values outside 0..1.
    virtual void Update(float /*t*/) {}

    Ref<SceneObject> Target;
    const Ref<SceneObject> OriginalTarget;
    const Shared<const CustomAction> Action;
};

class KKFiniteTimeActionState : public CustomActionState {
public:
    KKFiniteTimeActionState(const KKFiniteTimeAction& action, const Ref<SceneObject>& target)
        : CustomActionState(action, target), Duration(action.Duration()) {}

    bool IsDone() const override { return Elapsed >= Duration; }
    // The first step shows the start, however long the frame was.
    void Step(float seconds) override;

    float Duration;
    float Elapsed = 0;

private:
    bool firstTick = true;
};

// An action that takes effect in a single step. This plain one does nothing.
class CustomActionInstant : public KKFiniteTimeAction {
public:
    CustomActionInstant() = default;

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return CustomActionInstant(); }
};

class CustomActionInstantState : public KKFiniteTimeActionState {
public:
    using KKFiniteTimeActionState::KKFiniteTimeActionState;

    bool IsDone() const override { return true; }
    void Step(float) override { Update(1); }
};

} // namespace WqKit::Actions

using namespace WqKit::Actions;
