/*
 * Combines actions into larger ones: in sequence, side by side, repeated, backwards in time or on
 * another target. An action only describes; `StartAction` makes the state that runs it on a
 * target, and that state starts states for its children. Time mostly travels down as a fraction
 * from 0 to 1, which each state converts into its child's own fraction. Endless repetition has no
 * such fraction and is driven by seconds through `Step` instead.
 */
#include "fx/actions/composite_actions.h"

#include "fx/actions/ease_actions.h"
#include "fx/actions/instant_actions.h"

namespace WqKit::Actions {
namespace {

// Keeps `front()` and `back()` from being called on an empty list, which is undefined.
void RequireSome(const std::vector<FiniteAction>& actions) {
    if (actions.empty())
        throw std::invalid_argument("a sequence or spawn needs at least one action");
}

class KKParallelState : public KKFiniteTimeActionState {
public:
    KKParallelState(const KKParallel& action, const Ref<SceneObject>& target)
        : KKFiniteTimeActionState(action, target) {
        for (const FiniteAction& child : action.Actions)
            ActionStates.push_back(child->StartAction(target));
    }

    void Stop() override {
        for (const Shared<CustomActionState>& state : ActionStates)
            state->Stop();
        KKFiniteTimeActionState::Stop();
    }

    void Update(float t) override {
        // One fraction suits all children because `KKParallel` has already padded them to the same
        // duration.
        for (const Shared<CustomActionState>& state : ActionStates)
            state->Update(t);
    }

private:
    std::vector<Shared<CustomActionState>> ActionStates;
};

class KKRepeatState : public KKFiniteTimeActionState {
public:
    KKRepeatState(const KKRepeat& action, const Ref<SceneObject>& target)
        : KKFiniteTimeActionState(action, target),
          InnerAction(action.InnerAction),
          InnerActionState(InnerAction->StartAction(target)),
          Times(action.Times),
          ActionInstant(InnerAction.As<CustomActionInstant>()) {}

    // Counts finished cycles instead of elapsed time, so the last cycle has received its final
    // update before the repeat is done.
    bool IsDone() const override { return Total == Times; }

    void Stop() override {
        InnerActionState->Stop();
        KKFiniteTimeActionState::Stop();
    }

    void Update(float t) override {
        const float cycles = t * static_cast<float>(Times);
        // One update may jump over whole cycles, and each must still run to its end. With 4 times
        // and t = 0.6, `cycles` is 2.4: two cycles are finished and the third gets 0.4. The last
        // cycle is left to the code below.
        while (Total + 1 < Times && cycles > static_cast<float>(Total + 1)) {
            FinishCycle();
            InnerActionState = InnerAction->StartAction(Target);
        }
        if (IsDone())
            return;
        // An instant has nothing left to do once its last cycle has begun.
        if (t >= 1 || (ActionInstant && Total + 1 == Times))
            FinishCycle();
        else
            InnerActionState->Update(cycles - static_cast<float>(Total));
    }

private:
    // The update to 1 brings the child to its exact end even if no frame fell there.
    void FinishCycle() {
        InnerActionState->Update(1);
        InnerActionState->Stop();
        ++Total;
    }

    // Must stay declared before `InnerActionState`: members are initialised in this order, and
    // that one is started from this one.
    FiniteAction InnerAction;
    Shared<CustomActionState> InnerActionState;
    unsigned Times;
    unsigned Total = 0;
    bool ActionInstant;
};

class KKRepeatForeverState : public KKFiniteTimeActionState {
public:
    KKRepeatForeverState(const KKRepeatForever& action, const Ref<SceneObject>& target)
        : KKFiniteTimeActionState(action, target), InnerAction(action.InnerAction) {
        StartCycle();
    }

    bool IsDone() const override { return false; }

    void Step(float seconds) override {
        InnerActionState->Step(seconds);
        if (!InnerActionState->IsDone())
            return;
        // Time past the end goes to the next cycle, so the rhythm does not drift: a cycle of 1
        // second that reached 1.05 starts its successor 0.05 seconds in. One step restarts the
        // cycle at most once.
        const float overshoot = InnerActionState->Elapsed - InnerActionState->Duration;
        StartCycle();
        InnerActionState->Step(0);
        InnerActionState->Step(overshoot);
    }

private:
    // The cast gives access to `Elapsed` and `Duration`, so the inner action must start a state of
    // that kind.
    void StartCycle() { InnerActionState = InnerAction->StartAction(Target).As<KKFiniteTimeActionState>(); }

    FiniteAction InnerAction;
    Shared<KKFiniteTimeActionState> InnerActionState;
};

} // namespace

KKSequence::KKSequence(const std::vector<FiniteAction>& actions) {
    RequireSome(actions);
    // A sequence is always a pair, and longer lists nest to the left: a, b, c, d become ((a, b),
    // c) and d. A single action gets a filler as its second half, whose duration is not counted.
    Actions = {actions.front(), actions.size() == 1 ? FiniteAction(WqExtraAction()) : actions.back()};
    for (std::size_t i = 1; i + 1 < actions.size(); ++i)
        Actions[0] = KKSequence(Actions[0], actions[i]);
    SetDuration(Actions[0]->Duration() + (actions.size() == 1 ? 0 : Actions[1]->Duration()));
}

Shared<CustomActionState> KKSequence::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKSequenceState>(*this, target);
}

// Both halves are reversed and change places, so what ran last runs first.
FiniteAction KKSequence::Reverse() const {
    return KKSequence(Actions[1]->Reverse(), Actions[0]->Reverse());
}

// `split` is the fraction at which the second half begins: 1 second followed by 3 gives 0.25.
KKSequenceState::KKSequenceState(const KKSequence& action, const Ref<SceneObject>& target)
    : KKFiniteTimeActionState(action, target),
      actionSequences(action.Actions),
      split(action.Actions[0]->Duration() / Duration) {}

// Once a directly held `KKRepeatForever` is the current child, the sequence never counts as done
// and hands it plain seconds. `last` is negative while no child has started.
bool KKSequenceState::IsInEndlessChild() const {
    return last >= 0 && dynamic_cast<const KKRepeatForever*>(actionSequences[last].Get());
}

bool KKSequenceState::IsDone() const {
    return !IsInEndlessChild() && Elapsed >= Duration;
}

// Only the current child needs stopping, as `Leave` has stopped the one before it.
void KKSequenceState::Stop() {
    if (last >= 0)
        actionStates[last]->Stop();
}

void KKSequenceState::Step(float seconds) {
    if (IsInEndlessChild())
        actionStates[last]->Step(seconds);
    else
        KKFiniteTimeActionState::Step(seconds);
}

// `t` is the edge through which the child is left: 1 when going forward, 0 when time runs back
// over the split.
void KKSequenceState::Leave(int child, float t) {
    actionStates[child]->Update(t);
    actionStates[child]->Stop();
}

void KKSequenceState::Update(float t) {
    const int found = t < split ? 0 : 1;
    // An outer action may run time backwards. The second half is then returned to its start before
    // the first is started anew.
    if (found == 0 && last == 1)
        Leave(1, 0);
    if (found == 1 && last == -1) // jumped over, but its effects and callbacks must still happen
        actionStates[0] = actionSequences[0]->StartAction(Target);
    if (found == 1 && last != 1)
        Leave(0, 1);

    if (found != last)
        actionStates[found] = actionSequences[found]->StartAction(Target);
    else if (actionStates[found]->IsDone())
        return;
    // With `split` 0.25, t = 0.625 gives the second half (0.625 - 0.25) / 0.75 = 0.5. A half
    // without duration has a span of 0 and goes straight to its end, which avoids the division.
    const float span = found == 0 ? split : 1 - split;
    // Set before the child's update, so that a `Stop` called from within it reaches this child.
    last = found;
    actionStates[found]->Update(span == 0 ? 1 : (found == 0 ? t : t - split) / span);
}

KKParallel::KKParallel(std::vector<FiniteAction>&& actions) : Actions(std::move(actions)) {
    // The longest duration must be known before any child is padded. Children of 1 and 3 seconds
    // make it 3, and the first then gets a wait of 2.
    for (const FiniteAction& action : Actions)
        SetDuration(std::max(Duration(), action->Duration()));
    for (FiniteAction& action : Actions) {
        if (action->Duration() < Duration()) {
            KDelayTime wait(0);
            wait.SetDuration(Duration() - action->Duration());
            action = KKSequence(action, wait);
        }
    }
}

Shared<CustomActionState> KKParallel::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKParallelState>(*this, target);
}

// The children already contain their waits, so a short one waits first and then runs backwards,
// ending together with the longest.
FiniteAction KKParallel::Reverse() const {
    std::vector<FiniteAction> reversed;
    for (const FiniteAction& action : Actions)
        reversed.push_back(action->Reverse());
    return KKParallel(std::move(reversed));
}

KKSpawn::KKSpawn(std::vector<FiniteAction> actions) : KKParallel(std::move(actions)) {
    // Checks the member, since the parameter has been moved from by now.
    RequireSome(Actions);
}

KKRepeat::KKRepeat(FiniteAction action, unsigned times) : InnerAction(std::move(action)), Times(times) {
    SetDuration(InnerAction->Duration() * static_cast<float>(times));
}

Shared<CustomActionState> KKRepeat::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKRepeatState>(*this, target);
}

FiniteAction KKRepeat::Reverse() const {
    return KKRepeat(InnerAction->Reverse(), Times);
}

Shared<CustomActionState> KKRepeatForever::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKRepeatForeverState>(*this, target);
}

Shared<CustomActionState> KKSpeed::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKSpeedState>(*this, target);
}

FiniteAction KKSpeed::Reverse() {
    Log::Debug("Warning===KKSpeed.Reverse");
    InnerAction = InnerAction->Reverse();
    return InnerAction->Reverse();
}

void KKSpeedState::Stop() {
    InnerActionState->Stop();
    CustomActionState::Stop();
}

// `Other` runs with its time mirrored: at 0.25 it is updated to 0.75. Its own `Reverse` is not
// called here.
Shared<CustomActionState> KKReverseTime::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<CustomActionEaseState>(*this, target, Other->StartAction(target), [](float t) { return 1 - t; });
}

KKTargetedAction::KKTargetedAction(const Ref<SceneObject>& target, FiniteAction action)
    : TargetedAction(std::move(action)), ForcedTarget(target) {
    SetDuration(TargetedAction->Duration());
}

// The child starts on `ForcedTarget`, while the wrapping state keeps the target it was given. The
// identity function passes the time on unchanged.
Shared<CustomActionState> KKTargetedAction::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<CustomActionEaseState>(*this, target, TargetedAction->StartAction(ForcedTarget), std::identity());
}

} // namespace WqKit::Actions
