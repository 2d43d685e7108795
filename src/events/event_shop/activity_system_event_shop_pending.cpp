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

void ActivitySystem_EventShop::TaskCheck_HaveHealedLandTotal() {
    engine::Pending("events: live events");
}

bool ActivitySystem_EventShop::IsUnlock() const {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_EventShop::RecordEventShopTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::ResetEventShopTaskContinueWin() {
    engine::Pending("events: live events");
}
