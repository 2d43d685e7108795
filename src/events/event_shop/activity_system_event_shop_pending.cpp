#include "events/event_shop/activity_system_event_shop.h"

#include "engine/core/pending.h"

void ActivitySystem_EventShop::AddShopTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                                 CategoryID) {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::AddProgressTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                                     CategoryID) {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::AddEventCoin(int) {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::TaskCheck_RefreshHaveObjectGoals() {
    engine::Pending("events: live events");
}
