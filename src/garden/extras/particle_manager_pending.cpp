#include "garden/extras/particle_manager.h"

#include "engine/core/pending.h"

void ParticleManager::SceneChangeCleanup() {
    engine::Pending("garden: board extras");
}

void CriticalMassRemoval::SceneChangeCleanup() {
    engine::Pending("garden: board extras");
}
