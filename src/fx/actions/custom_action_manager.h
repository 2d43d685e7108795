#pragma once

#include <map>
#include <vector>

#include "fx/actions/custom_action.h"
#include "platform/common/singleton.h"

namespace WqKit::Actions {

// Steps every running action once a frame. A step may start and remove any runs, its own included. Only a run that
// finishes by itself gets `Stop`; one whose step throws is logged and dropped.
class CustomActionManager : public Qelm::Singleton<CustomActionManager> {
public:
    using Target = const Ref<SceneObject>&;

    // `paused` counts only for a target that has no runs yet.
    Shared<CustomActionState> AddAction(const AnyAction& action, Target target, bool paused = false);

    void RemoveAction(const Shared<CustomActionState>& state);
    // These two remove the first run that fits.
    void RemoveAction(int tag, Target target) { RemoveAction(GetActionState(tag, target)); }
    void RemoveAction(const Shared<CustomAction>& action, Target target);
    void RemoveAllActionsFromTarget(Target target);
    void RemoveAllActions();

    Shared<const CustomAction> GetAction(int tag, Target target) const;
    Shared<CustomActionState> GetActionState(int tag, Target target) const;
    int NumberOfRunningActionsInTarget(Target target) const;

    void PauseTarget(Target target);
    void ResumeTarget(Target target);
    // Returns the targets that were not paused already.
    std::vector<Ref<SceneObject>> PauseAllRunningActions();
    void ResumeTargets(const std::vector<Ref<SceneObject>>& paused);

    // For timers and callbacks that belong to no object.
    static Shared<CustomActionState> RunActions(const std::vector<FiniteAction>& actions);
    template <class... More>
    static Shared<CustomActionState> RunActions(FiniteAction first, More... more) {
        return RunActions(std::vector<FiniteAction>{std::move(first), FiniteAction(std::move(more))...});
    }
    static void StopAction(const Shared<CustomActionState>& state);

private:
    // The runs of one target, in the order they were added.
    struct HashElement {
        Ref<SceneObject> Target;
        std::vector<Shared<CustomActionState>> ActionStates;
        int ActionIndex = 0;
        bool Paused = false;
    };

    void Update() override;
    void OnDestroyed() override;

    HashElement* Find(Target target);
    void StepRuns(HashElement& entry, float seconds);
    void Remove(HashElement& entry, const Shared<CustomActionState>& state);
    void DeleteIfEmpty(HashElement& entry);

    std::map<Ref<SceneObject>, HashElement> targets;
    std::vector<Ref<SceneObject>> tmpKeysArray;
    HashElement* currentTarget = nullptr; // stays in the table until its turn is over
};

} // namespace WqKit::Actions
