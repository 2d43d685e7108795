#pragma once

#include "engine/prelude.h"

namespace engine {
class ParticleSystem;
}

class Component_ProgressMeter;

// The free daily chest of the camp: the chest and its flame while it can be claimed, and a bar that counts down to it.
class QzDailyChestView : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnterFriendCamp();

private:
    void OnStarted() override;
    void Update() override;
    void FindLight();
    void ShowChest(bool shown) const;
    void SetLight(bool lit) const;
    void UpdateMeter() const;

    Ref<SceneObject> Chest;
    Ref<SceneObject> LeftFlameLarge;
    Ref<engine::ParticleSystem> ChestLight;
    Ref<Component_ProgressMeter> meter;
};
