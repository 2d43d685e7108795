/*
 * Reports the spawner's Init as pending and stores neither argument nor definition.
 */
#include "fx/components/component_spawner.h"

#include "engine/core/pending.h"

void Component_Spawner::Init(const Ref<DrawnObject>&) {
    engine::Pending("fx: object components");
}
