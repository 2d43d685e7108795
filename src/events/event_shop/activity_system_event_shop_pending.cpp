/*
 * Answers calls to the shop by passing a short label to engine::Pending and doing no work on the
 * event itself. Methods that return a value hand back false, which their callers read as nothing
 * to show, nothing to claim or not unlocked. The parameters have no names because none is used, so
 * out-parameters keep whatever the caller put in them. No member of the shop is read or changed
 * here, and the calls may come in any order.
 */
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
    // Empty braces give a bool its zero value, false. The lucky, three-plus-one and cycle packs
    // each test IsUnlock and are refused on this answer; the special sale does not ask it.
    return {};
}

void ActivitySystem_EventShop::RecordEventShopTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::ResetEventShopTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_EventShop::InitActivity() {
    engine::Pending("events: live events");
}

// Neither number is written, so a caller has to give both a value beforehand if it reads them
// after a false result.
bool ActivitySystem_EventShop::CanClaimEventShop_PointsReward(int&, int&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanClaimEventShopTask_PointsReward(int&, int&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanClaimEventShopProgressTask(int&, int&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanClaimEventShopTask_Task() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanShowProgressPass(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanShowPayPack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanAutoShow_ExtraPayPack() const {
    engine::Pending("events: live events");
    return {};
}

// The pointer is not cleared on this path, so the caller should go by the false result and not by
// whether panelData is null.
bool ActivitySystem_EventShop::TryGetShowExtraPayPack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_EventShop::SaveExtraPayPack_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_EventShop::CanShowCyclePack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanAutoShow_ExtraCyclePack() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::TryGetShowExtraCyclePack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_EventShop::SaveExtraCyclePack_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_EventShop::CanShowThreeAddOnePack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::CanAutoShow_ThreeAddOnePack() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_EventShop::TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_EventShop::SaveThreeAddOnePack_AutoShow() {
    engine::Pending("events: live events");
}

// False tells the caller that the index was not taken, so no reward should follow.
bool ActivitySystem_EventShop::ClaimReward(int) {
    engine::Pending("events: event shop");
    return false;
}

void ActivitySystem_EventShop::BuyProgressPass() {
    engine::Pending("events: event shop");
}
