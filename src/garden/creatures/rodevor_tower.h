#pragma once

#include "engine/prelude.h"

namespace engine {
class Rig;
}

// The motions of an enemy tower.
class Component_RodevorTower_Anim : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayTapAnim();
    void PlayDestroyAnim();

    Ref<engine::Rig> animator;

private:
    void OnCreated() override;
};

// A decorative enemy tower that answers taps with one text after another.
class Component_RodevorTower : public Component {
public:
    void Describe(Fields& fields) override;
    void CycleTapText();
    void HideTapText();

    std::string type;
    int tapCount = 0;
    bool isActive = false;
    Ref<SceneObject> arrow;
    Ref<Component_RodevorTower_Anim> animation;
    std::vector<Ref<SceneObject>> TapTexts;
};
