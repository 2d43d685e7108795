#pragma once

#include "engine/prelude.h"

class DrawnObject;

// Fires its object's projectiles.
class Component_ProjectileLauncher : public Component {
public:
    void Init(const Ref<DrawnObject>& owner);
    void StartShootingAt(const Ref<DrawnObject>& target);
    void StopShootingAt(const Ref<DrawnObject>& target);
    void StopShooting();
};
