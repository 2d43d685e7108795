#pragma once

#include <array>
#include <vector>

#include "fx/actions/custom_action.h"

namespace WqKit::Actions {

// Plays actions one after another. A longer list nests in pairs from the left; an empty one throws.
class KKSequence : public KKFiniteTimeAction {
public:
    explicit KKSequence(const std::vector<FiniteAction>& actions);
    template <class... More>
    explicit KKSequence(FiniteAction first, More... more)
        : KKSequence(std::vector<FiniteAction>{std::move(first), FiniteAction(std::move(more))...}) {}

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override;

    std::array<FiniteAction, 2> Actions;
};

class KKSequenceState : public KKFiniteTimeActionState {
public:
    KKSequenceState(const KKSequence& action, const Ref<SceneObject>& target);

    bool IsDone() const override;
    void Stop() override;
    void Step(float seconds) override;
    void Update(float t) override;

    // The child at 0 or 1, and its run once it has started; otherwise null.
    FiniteAction Actions(int index) const { return index == 0 || index == 1 ? actionSequences[index] : nullptr; }
    Shared<CustomActionState> ActionStates(int index) const {
        return index == 0 || index == 1 ? actionStates[index] : nullptr;
    }

private:
    bool IsInEndlessChild() const;
    void Leave(int child, float t);

    std::array<FiniteAction, 2> actionSequences;
    std::array<Shared<CustomActionState>, 2> actionStates;
    float split;
    int last = -1;
};

// Plays actions side by side, for as long as the longest; the shorter ones are followed by a wait.
class KKParallel : public KKFiniteTimeAction {
public:
    explicit KKParallel(std::vector<FiniteAction>&& actions);
    explicit KKParallel(const std::vector<FiniteAction>& actions) : KKParallel(std::vector(actions)) {}
    // Leaves the caller's own list holding the children as they were lengthened.
    explicit KKParallel(std::vector<FiniteAction>& actions) : KKParallel(std::vector(actions)) { actions = Actions; }
    template <class... More>
    explicit KKParallel(FiniteAction first, More... more)
        : KKParallel(std::vector<FiniteAction>{std::move(first), FiniteAction(std::move(more))...}) {}

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override;

    std::vector<FiniteAction> Actions;
};

// A parallel that needs at least one action.
class KKSpawn : public KKParallel {
public:
    explicit KKSpawn(std::vector<FiniteAction> actions);
    template <class... More>
    explicit KKSpawn(FiniteAction first, More... more) : KKParallel(std::move(first), std::move(more)...) {}
};

class KKRepeat : public KKFiniteTimeAction {
public:
    KKRepeat(FiniteAction action, unsigned times);

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override;

    FiniteAction InnerAction;
    unsigned Times;
};

// Repeats without end. It moves only when stepped: as the top of a tree, as a direct child of a sequence that is, or
// inside another endless repeat or a `KKSpeed`.
class KKRepeatForever : public KKFiniteTimeAction {
public:
    explicit KKRepeatForever(FiniteAction action) : InnerAction(std::move(action)) {}
    explicit KKRepeatForever(const std::vector<FiniteAction>& actions) : InnerAction(KKSequence(actions)) {}
    template <class... More>
    KKRepeatForever(FiniteAction first, FiniteAction second, More... more)
        : InnerAction(KKSequence(std::move(first), std::move(second), std::move(more)...)) {}

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return KKRepeatForever(InnerAction->Reverse()); }

    FiniteAction InnerAction;
};

// Runs an action faster or slower. It has no duration, so it can only be the top of a tree.
class KKSpeed : public CustomAction {
public:
    KKSpeed(FiniteAction action, float speed) : InnerAction(std::move(action)), Speed(speed) {}

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    // Turns this action itself round, and returns a copy that runs forwards at normal speed.
    FiniteAction Reverse();

    FiniteAction InnerAction;
    float Speed;
};

class KKSpeedState : public CustomActionState {
public:
    KKSpeedState(const KKSpeed& action, const Ref<SceneObject>& target)
        : CustomActionState(action, target),
          InnerActionState(action.InnerAction->StartAction(target)),
          Speed(action.Speed) {}

    bool IsDone() const override { return InnerActionState->IsDone(); }
    void Stop() override;
    void Step(float seconds) override { InnerActionState->Step(seconds * Speed); }

    Shared<CustomActionState> InnerActionState;
    float Speed;
};

// Plays an action from its end to its start.
class KKReverseTime : public KKFiniteTimeAction {
public:
    explicit KKReverseTime(FiniteAction action) : Other(std::move(action)) { SetDuration(Other->Duration()); }

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return Other; }

    FiniteAction Other;
};

// Plays an action on another object than the run's own, with which the run still lives and dies.
class KKTargetedAction : public KKFiniteTimeAction {
public:
    KKTargetedAction(const Ref<SceneObject>& target, FiniteAction action);

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return KKTargetedAction(ForcedTarget, TargetedAction->Reverse()); }

    FiniteAction TargetedAction;
    Ref<SceneObject> ForcedTarget;
};

} // namespace WqKit::Actions
