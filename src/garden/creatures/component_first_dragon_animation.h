#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

// A flourish that plays once, for the player's first creature.
class Component_FirstDragonAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(std::function<void()> completion);
    void OnAnimationOver();

private:
    Routine Play();

    Ref<engine::Rig> animator;
    std::function<void()> callback;
};
