#pragma once

#include "engine/scene/component.h"

namespace engine {

// The lists of components that have per-frame work, in the order they started or were last enabled.
class UpdateLoop {
public:
    static void Enter(Component& component);
    static void Leave(Component& component);
    // Takes a component off one pass for good.
    static void Excuse(Component& component, Component::Pass pass);

    // Passes over the component's update, in its place and without reading it, while the object that `line` tracks
    // has a tween running, or until the component leaves the pass: for one whose update does nothing meanwhile, of
    // which a crowded garden has thousands, each on memory of its own.
    static void SleepWhileTweening(Component& component, const Lifeline& line);
    // The last tween running on the object that `line` tracks has ended.
    static void TweensEnded(const Lifeline& line);

    static void StartNewcomers();
    static void RunFixedUpdates() { Run(Component::kFixedPass, &Component::FixedUpdate, "FixedUpdate"); }
    static void RunUpdates() { Run(Component::kUpdatePass, &Component::Update, "Update"); }
    static void RunLateUpdates() { Run(Component::kLatePass, &Component::LateUpdate, "LateUpdate"); }

    // Components that come while one lives do not start, and so have no per-frame work, until it lets them go: a
    // scene that is built over several frames then starts together, as if built in one. There is one at a time.
    class HeldStarts {
    public:
        HeldStarts();
        // Lets the rest go.
        ~HeldStarts();
        HeldStarts(const HeldStarts&) = delete;
        HeldStarts& operator=(const HeldStarts&) = delete;

        // Lets up to `count` more go, to start at the next chance in the frame; false once none is held.
        bool Release(int count);
        int Held() const;
    };

private:
    static void Enlist(Component& component);
    static void Strike(Component& component, int pass);
    static void Run(Component::Pass pass, void (Component::*callback)(), std::string_view name);
};

} // namespace engine
