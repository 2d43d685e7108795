#include "economy/billing/in_app_message_system.h"

#include "engine/core/pending.h"

void InAppMessageSystem::InitSystem() {
    engine::Pending("economy: billing");
}
