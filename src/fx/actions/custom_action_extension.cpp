/*
 * Passes requests about an object's actions on to the CustomActionManager instance, first wrapping
 * lists in a KKSequence and repeats in their own actions. Without an instance nothing is started,
 * and lookups give null. A returned Run can be handed back later to stop just that run.
 */
#include "fx/actions/custom_action_extension.h"

#include "fx/actions/composite_actions.h"
#include "fx/actions/custom_action_manager.h"

namespace WqKit::Actions {

using Run = CustomActionExtension::Run;

Run CustomActionExtension::RunAction(Target target, const AnyAction& action) {
    const auto manager = CustomActionManager::GetInstance();
    // A live target passes the paused flag as false, yet one paused earlier stays paused, since
    // AddAction leaves an existing entry's flag alone.
    return manager ? manager->AddAction(action, target, !IsRunning(target)) : nullptr;
}

Run CustomActionExtension::RunActions(Target target, const List& actions) {
    if (actions.empty())
        return nullptr;
    // A single action runs unwrapped, so its own tag still finds it; tags of actions inside a
    // sequence are not searched.
    return RunAction(target, actions.size() == 1 ? actions.front() : FiniteAction(KKSequence(actions)));
}

void CustomActionExtension::AddAction(Target target, const AnyAction& action, bool paused) {
    if (const auto manager = CustomActionManager::GetInstance())
        manager->AddAction(action, target, paused);
}

void CustomActionExtension::AddActions(Target target, bool paused, const List& actions) {
    if (!actions.empty())
        AddAction(target, KKSequence(actions), paused);
}

Run CustomActionExtension::Repeat(Target target, unsigned times, const FiniteAction& action) {
    return RunAction(target, KKRepeat(action, times));
}

Run CustomActionExtension::Repeat(Target target, unsigned times, const List& actions) {
    // An empty list throws in KKSequence here, where RunActions would return null.
    return Repeat(target, times, KKSequence(actions));
}

Run CustomActionExtension::RepeatForever(Target target, const FiniteAction& action) {
    KKRepeatForever forever(action);
    // RunAction gets a copy of `forever`, so the tag has to be set before the call.
    forever.Tag = action->Tag;
    return RunAction(target, forever);
}

Run CustomActionExtension::RepeatForever(Target target, const List& actions) {
    return RepeatForever(target, KKSequence(actions));
}

void CustomActionExtension::StopAllActions(Target target) {
    if (const auto manager = CustomActionManager::GetInstance())
        manager->RemoveAllActionsFromTarget(target);
}

void CustomActionExtension::StopAction(Target, const Run& state) {
    // The manager finds the entry through the run's OriginalTarget, not through the target given
    // here.
    CustomActionManager::StopAction(state);
}

void CustomActionExtension::StopAction(Target target, int tag) {
    CustomActionManager::StopAction(GetActionState(target, tag));
}

Shared<const CustomAction> CustomActionExtension::GetAction(Target target, int tag) {
    const auto manager = CustomActionManager::GetInstance();
    return manager ? manager->GetAction(tag, target) : nullptr;
}

Run CustomActionExtension::GetActionState(Target target, int tag) {
    const auto manager = CustomActionManager::GetInstance();
    return manager ? manager->GetActionState(tag, target) : nullptr;
}

} // namespace WqKit::Actions
