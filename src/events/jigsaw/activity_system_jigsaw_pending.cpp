/*
 * Answers calls to the jigsaw event without doing any of its work: each body reports to
 * engine::Pending under a label, and those with a result then return false. A caller therefore
 * reads that the event is locked, that nothing can be claimed and that no pack can be shown.
 * Actions, streaks and auto-show marks passed in leave no trace in the event's state. Reference
 * parameters are unnamed and never written, so callers must give them a value first and go by the
 * returned bool.
 */
#include "events/jigsaw/activity_system_jigsaw.h"

#include "engine/core/pending.h"

void ActivitySystem_Jigsaw::AddJigsawTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                                CategoryID) {
    engine::Pending("events: live events");
}

// The empty braces make a bool false, so the caller is told that no pieces were added.
bool ActivitySystem_Jigsaw::TryAddJigsawCount(int) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::TaskCheck_RefreshHaveObjectGoals() {
    engine::Pending("events: live events");
}

void ActivitySystem_Jigsaw::TaskCheck_HaveHealedLandTotal() {
    engine::Pending("events: live events");
}

// OfferBase requires this to be true. While it returns false, none of the pack checks built on
// OfferBase can pass, whatever the day of the run.
bool ActivitySystem_Jigsaw::IsUnlock() const {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::RecordJigsawTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_Jigsaw::ResetJigsawTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_Jigsaw::InitActivity() {
    engine::Pending("events: live events");
}

// Both numbers keep what the caller put in them, so they mean nothing after a false result.
bool ActivitySystem_Jigsaw::CanClaim(int&, int&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanClaimJigsawTask_PointsReward(int&, int&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanClaimJigsawTask_Task() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanUnlock() const {
    engine::Pending("events: live events");
    return {};
}

// The end time is not set, not even to a minimum date; read it only after a true result.
bool ActivitySystem_Jigsaw::CanShowPayPack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraPayPack() const {
    engine::Pending("events: live events");
    return {};
}

// The panel pointer is not cleared. A caller that reuses one variable for several packs must test
// the result and not the pointer.
bool ActivitySystem_Jigsaw::TryGetShowExtraPayPack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::SaveExtraPayPack_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::CanShowGemsPack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraGemsPack() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::TryGetShowExtraGemsPack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::SaveExtraGemsPack_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::CanShowCyclePack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraCyclePack() const {
    engine::Pending("events: live events");
    return {};
}

// As with the other panels, false means that there is nothing to open.
bool ActivitySystem_Jigsaw::TryGetShowExtraCyclePack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::SaveExtraCyclePack_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::CanShowPayPack2(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraPayPack2() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::TryGetShowExtraPayPack2(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::SaveExtraPayPack2_AutoShow() {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::CanShowThreeAddOnePack(engine::DateTimeOffset&) const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::CanAutoShow_ThreeAddOnePack() const {
    engine::Pending("events: live events");
    return {};
}

bool ActivitySystem_Jigsaw::TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>&) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::SaveThreeAddOnePack_AutoShow() {
    engine::Pending("events: live events");
}

// Reports under a label of its own, and refuses whatever the index, so callers must not hand out a
// reward.
bool ActivitySystem_Jigsaw::ClaimReward(int) {
    engine::Pending("events: jigsaw");
    return false;
}
