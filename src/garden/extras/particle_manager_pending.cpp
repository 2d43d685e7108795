#include "garden/extras/particle_manager.h"

#include "engine/core/pending.h"

void CriticalMassRemoval::SceneChangeCleanup() {
    engine::Pending("garden: board extras");
}
