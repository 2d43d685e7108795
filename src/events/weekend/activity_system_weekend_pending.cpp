#include "events/weekend/activity_system_weekend.h"

#include "engine/core/pending.h"

void ActivitySystem_Weekend::CreateFogAreaGoal(const FogMap&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::RefreshWeekendFogAreaGoalsProgress() {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::RefreshOnDrawnObjectChanged(const std::string&) {
    engine::Pending("events: weekend");
}

void ActivitySystem_Weekend::ResetWeekEndLevel() {
    engine::Pending("events: weekend");
}

Task<> ActivitySystem_Weekend::OpenWeekend1Letter(std::string) {
    engine::Pending("events: weekend");
    return {};
}

Task<> ActivitySystem_Weekend::OpenWeekend1LetterInDesk(std::string, bool) {
    engine::Pending("events: weekend");
    return {};
}
