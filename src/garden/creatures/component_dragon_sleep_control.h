#pragma once

#include "garden/creatures/monster.h"

namespace engine {
class Button;
}

// Two buttons over a house, which wake its sleepers and send every creature to bed.
class Component_DragonSleepControl : public Component {
public:
    void Describe(Fields& fields) override;
    void AttachTo(const Ref<Component_MonsterHome>& target);
    void OnWake();
    void OnForceSleeping();
    static Monster::List GetNonSleepers();

    Ref<engine::Button> ButtonWake;
    Ref<engine::Button> ButtonForceSleeping;
    Vector3 PositionOffset{0, 0.6f, -1};

private:
    void OnCreated() override;
    void Update() override;

    Ref<Component_MonsterHome> _target;
};
