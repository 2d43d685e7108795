#include "events/event_shop/activity_system_event_shop.h"

#include "engine/core/pending.h"

void ActivitySystem_EventShop::TaskCheck_RefreshHaveObjectGoals() {
    engine::Pending("events: event shop");
}
