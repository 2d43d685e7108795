/*
 * Shows an object, plays its clip, hides it again and then calls the caller's completion.
 */
#include "garden/creatures/component_first_dragon_animation.h"

#include "engine/rig/rig.h"

REGISTER_COMPONENT(Component_FirstDragonAnimation);

void Component_FirstDragonAnimation::Describe(Fields& fields) {
    fields.Add("animator", animator);
}

void Component_FirstDragonAnimation::Show(std::function<void()> completion) {
    Object()->SetActive(true);
    callback = std::move(completion);
    StartRoutine(Play());
}

Routine Component_FirstDragonAnimation::Play() {
    const auto clip = animator->Play("appear");
    // If there is no clip the wait ends at once, so the completion still runs.
    co_await WaitUntil([&] { return !clip || clip->IsComplete(); });
    OnAnimationOver();
}

void Component_FirstDragonAnimation::OnAnimationOver() {
    Object()->SetActive(false);
    // The callback is emptied before it is called, so the completion may itself call Show.
    if (const auto completion = std::exchange(callback, nullptr))
        completion();
}
