/*
 * Both letter openers here only call engine::Pending with the same label and return a
 * default-constructed task.
 */
#include "events/weekend/activity_system_weekend.h"

#include "engine/core/pending.h"

Task<> ActivitySystem_Weekend::OpenWeekend1Letter(std::string) {
    engine::Pending("events: weekend");
    return {};
}

Task<> ActivitySystem_Weekend::OpenWeekend1LetterInDesk(std::string, bool) {
    engine::Pending("events: weekend");
    return {};
}
