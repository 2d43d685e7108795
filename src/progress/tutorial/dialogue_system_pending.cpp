/*
 * Start-up here only passes "progress: tutorials" to engine::Pending, reading no table.
 */
#include "progress/tutorial/dialogue_system.h"

#include "engine/core/pending.h"

void DialogueSystem::InitSystem() {
    engine::Pending("progress: tutorials");
}
