#pragma once

#include <vector>

#include "fx/actions/custom_action.h"

namespace engine {
class Text;
}

namespace WqKit::Actions {

// A scene object, given as itself or by one of its components.
class ActionTarget : public Ref<SceneObject> {
public:
    ActionTarget(std::nullptr_t) {}
    ActionTarget(const Ref<SceneObject>& object) : Ref(object) {}
    ActionTarget(const Component* component) : ActionTarget(Ref<const Component>(component)) {}
    template <std::derived_from<Component> T>
    ActionTarget(const Ref<T>& component) : Ref(component ? component->Object() : nullptr) {}
};

// Runs, stops and finds the actions of scene objects, and reads and writes what those objects show. Whatever cannot be
// done, for want of a target or of a fitting component, is passed over.
class CustomActionExtension {
public:
    using Target = const ActionTarget&;
    using Run = Shared<CustomActionState>;
    using List = std::vector<FiniteAction>;

    static bool IsRunning(Target target) { return static_cast<bool>(target); }

    static Run RunAction(Target target, const AnyAction& action);
    // One after another.
    static Run RunActions(Target target, const List& actions);
    template <class... More>
    static Run RunActions(Target target, FiniteAction first, More... more) {
        return RunActions(target, List{std::move(first), FiniteAction(std::move(more))...});
    }
    static void AddAction(Target target, const AnyAction& action, bool paused = false);
    static void AddActions(Target target, bool paused, const List& actions);
    static Run Repeat(Target target, unsigned times, const FiniteAction& action);
    static Run Repeat(Target target, unsigned times, const List& actions);
    // The endless run carries the action's tag.
    static Run RepeatForever(Target target, const FiniteAction& action);
    static Run RepeatForever(Target target, const List& actions);

    static void StopAllActions(Target target);
    static void StopAction(Target target, const Run& state);
    static void StopAction(Target target, int tag);
    static Shared<const CustomAction> GetAction(Target target, int tag);
    static Run GetActionState(Target target, int tag);

    // Whether the object's own renderer is enabled.
    static bool getVisible(Target target);
    static void setVisible(Target target, bool visible);

    // Of the object's own group, image or renderer; 0 without any.
    static float getOpacity(Target target);
    static float getOpacity(const Ref<engine::Text>& text);
    // Of the whole tree, stopping at each group or image.
    static void setOpacity(Target target, float alpha);
    static void setTextOpacity(Target target, float alpha);
    // Makes every renderer of the tree transparent; groups and images are left alone.
    static void Hide(Target target);

    // The colour of the renderer's material; clear without a renderer.
    static Color getColor(Target target);
    static void setColor(Target target, Color color);

    // Of the object's own particles, or else the first positive size below it; -1 when there is none.
    static float GetParticleStartSize(Target target);
    static void SetParticleSize(Target target, float size);
};

} // namespace WqKit::Actions
