/*
 * Keeps a table from targets to their runs and steps those that are not paused at each Update.
 * AddAction starts a run and files it under its target; the run leaves when it is done, fails or
 * is removed, or when its target is gone. A step may call code that adds or removes runs, so
 * currentTarget and ActionIndex mark the place, and the removal methods respect them. Removal
 * alone does not call a run's Stop; StepRuns does so for a finished one.
 */
#include "fx/actions/custom_action_manager.h"

#include "fx/actions/custom_action_extension.h"

namespace WqKit::Actions {

CustomActionManager::HashElement* CustomActionManager::Find(Target target) {
    const auto found = targets.find(target);
    return found == targets.end() ? nullptr : &found->second;
}

Shared<CustomActionState> CustomActionManager::AddAction(const AnyAction& action, Target target, bool paused) {
    if (!target.WasSet() || !action)
        return nullptr;
    // Started first: an action may act at once, and so set off code that changes the table.
    const Shared<CustomActionState> state = action->StartAction(target);
    HashElement& entry = targets.try_emplace(target, HashElement{.Target = target, .Paused = paused}).first->second;
    entry.ActionStates.push_back(state);
    return state;
}

void CustomActionManager::RemoveAction(const Shared<CustomActionState>& state) {
    // Looks under OriginalTarget because Stop sets Target to null.
    if (HashElement* entry = state && state->OriginalTarget ? Find(state->OriginalTarget) : nullptr)
        Remove(*entry, state);
}

void CustomActionManager::RemoveAction(const Shared<CustomAction>& action, Target target) {
    HashElement* entry = action && target ? Find(target) : nullptr;
    if (!entry)
        return;
    for (const Shared<CustomActionState>& state : entry->ActionStates) {
        // The copy holds the run while Remove erases the list element that `state` refers to. Only
        // the first run of the action goes.
        if (state->Action == action)
            return Remove(*entry, Shared(state));
    }
}

void CustomActionManager::Remove(HashElement& entry, const Shared<CustomActionState>& state) {
    const int index = engine::IndexOf(entry.ActionStates, state);
    if (index < 0)
        return;
    entry.ActionStates.erase(entry.ActionStates.begin() + index);
    // Keeps the loop in StepRuns in place. With A, B, C, D and C being stepped at 2, removing A
    // makes the index 1, and the loop's increment then leads to D, now at 2.
    if (entry.ActionIndex >= index)
        --entry.ActionIndex;
    DeleteIfEmpty(entry);
}

void CustomActionManager::RemoveAllActionsFromTarget(Target target) {
    if (HashElement* entry = target ? Find(target) : nullptr) {
        entry->ActionStates.clear();
        // The loop's increment turns -1 into 0, so runs added after the clearing are still
        // reached.
        entry->ActionIndex = -1;
        DeleteIfEmpty(*entry);
    }
}

void CustomActionManager::DeleteIfEmpty(HashElement& entry) {
    // StepRuns still refers to the entry being stepped, so that one is left for Update to erase.
    // The key is copied because entry.Target dies with the entry.
    if (entry.ActionStates.empty() && &entry != currentTarget)
        targets.erase(Ref(entry.Target));
}

void CustomActionManager::RemoveAllActions() {
    if (currentTarget) {
        currentTarget->ActionStates.clear();
        currentTarget->ActionIndex = -1;
    }
    std::erase_if(targets, [this](const auto& pair) { return &pair.second != currentTarget; });
}

Shared<const CustomAction> CustomActionManager::GetAction(int tag, Target target) const {
    const Shared<CustomActionState> state = GetActionState(tag, target);
    return state ? state->Action : nullptr;
}

Shared<CustomActionState> CustomActionManager::GetActionState(int tag, Target target) const {
    const auto found = targets.find(target);
    if (found == targets.end())
        return nullptr;
    // Only the runs filed here are compared, not actions nested in them, and the earliest added
    // match wins.
    for (const Shared<CustomActionState>& state : found->second.ActionStates) {
        if (state->Action->Tag == tag)
            return state;
    }
    return nullptr;
}

int CustomActionManager::NumberOfRunningActionsInTarget(Target target) const {
    const auto found = targets.find(target);
    return found == targets.end() ? 0 : static_cast<int>(found->second.ActionStates.size());
}

void CustomActionManager::PauseTarget(Target target) {
    if (HashElement* entry = Find(target))
        entry->Paused = true;
}

void CustomActionManager::ResumeTarget(Target target) {
    if (HashElement* entry = Find(target))
        entry->Paused = false;
}

std::vector<Ref<SceneObject>> CustomActionManager::PauseAllRunningActions() {
    std::vector<Ref<SceneObject>> paused;
    for (auto& [target, entry] : targets) {
        // Only targets that this call paused are returned, so ResumeTargets does not wake those
        // paused before.
        if (!std::exchange(entry.Paused, true))
            paused.push_back(target);
    }
    return paused;
}

void CustomActionManager::ResumeTargets(const std::vector<Ref<SceneObject>>& paused) {
    for (const Ref<SceneObject>& target : paused)
        ResumeTarget(target);
}

Shared<CustomActionState> CustomActionManager::RunActions(const std::vector<FiniteAction>& actions) {
    return CustomActionExtension::RunActions(GetInstance(), actions);
}

void CustomActionManager::StopAction(const Shared<CustomActionState>& state) {
    if (const Ref<CustomActionManager> manager = GetInstance())
        manager->RemoveAction(state);
}

void CustomActionManager::Update() {
    // Steps may insert or erase entries, so the walk uses a copy of the keys. A target first added
    // during it waits for the next Update.
    tmpKeysArray.clear();
    for (const auto& [target, entry] : targets)
        tmpKeysArray.push_back(target);

    for (const Ref<SceneObject>& target : tmpKeysArray) {
        // An earlier target's step may have erased this entry. The pointer is held across
        // callbacks, so the table must not move its entries on insertion.
        currentTarget = Find(target);
        if (!currentTarget)
            continue;
        if (!currentTarget->Paused)
            StepRuns(*currentTarget, Time::Delta());
        // A target that is gone loses its entry even if it was paused or has runs left.
        if (std::exchange(currentTarget, nullptr)->ActionStates.empty() || !target)
            targets.erase(target);
    }
}

// The length is read anew at every turn, so a run that a callback adds to this target starts in the same frame.
void CustomActionManager::StepRuns(HashElement& entry, float seconds) {
    std::vector<Shared<CustomActionState>>& runs = entry.ActionStates;
    for (entry.ActionIndex = 0; entry.ActionIndex < std::ssize(runs); ++entry.ActionIndex) {
        // Held by value, since the step may clear the list.
        const Shared<CustomActionState> run = runs[entry.ActionIndex];
        try {
            run->Step(seconds);
            // A run that was removed during its own step gets no Stop.
            if (!run->IsDone() || !engine::Contains(runs, run))
                continue;
            run->Stop();
        } catch (const std::exception& error) {
            Log::Error("An action on {} failed: {}", entry.Target ? entry.Target->Path() : "a destroyed object",
                       error.what());
        }
        // Also reached after a caught exception, so a failing run is dropped and the others go on.
        Remove(entry, run);
    }
}

void CustomActionManager::OnDestroyed() {
    RemoveAllActions();
    Singleton::OnDestroyed();
}

} // namespace WqKit::Actions
