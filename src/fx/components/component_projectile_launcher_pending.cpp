/*
 * Registers the launcher and reports its four public calls, from Init to StopShooting, as pending
 * under one shared label; none of them touches the targets or the state.
 */
#include "fx/components/component_projectile_launcher.h"

#include "engine/core/pending.h"

REGISTER_COMPONENT(Component_ProjectileLauncher);

void Component_ProjectileLauncher::Init(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}

void Component_ProjectileLauncher::StartShootingAt(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}

void Component_ProjectileLauncher::StopShootingAt(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}

void Component_ProjectileLauncher::StopShooting() {
    engine::Pending("fx: object components");
}
