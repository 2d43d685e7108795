#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {

// The moments of a frame at which the engine's other modules do their work, in order.
enum class Phase {
    FrameStart, // device input, host messages, network replies; then come the fixed steps
    Input,      // pointer events; then come the components' updates and the waits
    Animate,    // tweens, rigs, particles; then come the late updates and the destructions
    Layout,
    Render, // then come the end-of-frame waits
    FrameEnd,
};

enum class SceneMode { Replace, Additive };

// The running game's objects as a whole: the frame loop, the scenes and the searches.
class World {
public:
    // Runs one frame that took `realSeconds`.
    static void Tick(double realSeconds);
    // Subscribe here to work in every frame.
    static Event<>& On(Phase phase);

    // A scene is a template whose children become roots. It is loaded at the start of the next frame and announced
    // after its components are created, before they start. Its name is the last part of its address.
    //
    // The scenes that it replaces go to sleep at once, in that frame, and the new one comes in their place; they are
    // then torn down a share a frame, as they would have been at once: a garden over that frame and a few after it.
    // What they hold counts as gone from the start (`Component::IsLeaving`). A later change of scene waits until they
    // are gone, and comes in the frame that ends their teardown.
    static Task<> LoadScene(std::string address, SceneMode mode = SceneMode::Replace);
    // At once.
    static void UnloadScene(const std::string& name);
    // How many objects and components a scene's teardown goes through in a frame, counting each once for going to
    // sleep, once for hearing that it is destroyed, and once for going: no more than the frames that build the next
    // scene behind the cover take.
    static const size_t kTornDownPerFrame;
    // The scene to which new roots belong.
    static const std::string& ActiveScene();
    static void SetActiveScene(std::string name);
    static Event<const std::string&>& SceneLoaded();
    static Event<const std::string&>& SceneUnloaded();

    static std::vector<Ref<SceneObject>> Roots();
    // The first active object of that name, at any depth, or at the end of a path that begins with such a name.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent(bool includeInactive = false) {
        for (const Ref<SceneObject>& root : Roots()) {
            if (!includeInactive && !root->IsActive())
                continue;
            if (Ref<T> found = root->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (!includeInactive && !root->IsActive())
                continue;
            for (Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive))
                found.push_back(component);
        }
        return found;
    }

    // The application's notices, passed to the components of every active object.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static void NotifyLowMemory();

private:
    struct Leaving;

    static void AdvanceClocks(double realSeconds);
    static void RunFixedSteps();
    static void LoadRequestedScenes();
    static void OpenScene(const std::string& address, SceneMode mode, size_t& share);
    // The scenes that were replaced last, while they are torn down.
    static Leaving& Going();
    static void StartLeaving(Leaving& leaving, size_t& share);
    // True once all is gone.
    static bool GoOnLeaving(Leaving& leaving, size_t& share);
    static void FinishLeaving(Leaving& leaving);
    template <class Notice>
    static void NotifyAll(std::string_view name, const Notice& notice);
};

} // namespace engine
