/*
 * Gives InitEvent a body that only reports live events as pending.
 */
#include "events/event_open_system.h"

#include "engine/core/pending.h"

void EventOpenSystem::InitEvent() {
    engine::Pending("events: live events");
}
