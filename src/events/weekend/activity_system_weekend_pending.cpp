#include "events/weekend/activity_system_weekend.h"

#include "engine/core/pending.h"

void ActivitySystem_Weekend::RefreshOnDrawnObjectChanged(const std::string&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::TriggerMergePack(const std::string&) {
    engine::Pending("events: weekend");
}
