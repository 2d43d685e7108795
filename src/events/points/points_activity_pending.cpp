/*
 * Each body here hands a label to engine::Pending and reads or writes no member of the event.
 * Those that give a result then return {}, which is false for bool, so a caller gets the same
 * answer whatever the state of the event.
 */
#include "events/points/points_activity.h"

#include "engine/core/pending.h"

void PointsActivity::InitSystem() {
    engine::Pending("events: points activity");
}

// The false from here reaches the HUD entry twice: PointsHudEntry::ShowOrHide then hides the ring,
// and QueuePanels leaves at its first test, before the preview, the last reward or a pack is
// queued.
bool PointsActivity::IsUnlock() const {
    engine::Pending("events: points activity");
    return {};
}

void PointsActivity::GetCurrentProgress(int&, int&, int&, bool) {
    engine::Pending("events: points activity");
}

bool PointsActivity::HasRewardCollected() const {
    engine::Pending("events: points activity");
    return {};
}

// The date parameter has no name because nothing is written to it: the caller's value stays as it
// was passed in and means nothing beside a false result.
bool PointsActivity::CanShowExtraPack1(engine::DateTimeOffset&) const {
    engine::Pending("events: points activity");
    return {};
}

bool PointsActivity::CanAutoShow_ExtraPack1() const {
    engine::Pending("events: points activity");
    return {};
}

// The panel pointer is likewise left as the caller passed it, so test the result before using it.
bool PointsActivity::TryGetShowExtraPack1(Shared<UIPanelDataBase>&) {
    engine::Pending("events: points activity");
    return {};
}

void PointsActivity::SaveExtraPack1_AutoShow() {
    engine::Pending("events: points activity");
}

bool PointsActivity::CanShowExtraPack2(engine::DateTimeOffset&) const {
    engine::Pending("events: points activity");
    return {};
}

bool PointsActivity::CanAutoShow_ExtraPack2() const {
    engine::Pending("events: points activity");
    return {};
}

bool PointsActivity::TryGetShowExtraPack2(Shared<UIPanelDataBase>&) {
    engine::Pending("events: points activity");
    return {};
}

void PointsActivity::SaveExtraPack2_AutoShow() {
    engine::Pending("events: points activity");
}

bool PointsActivity::CanShowExtraPack3(engine::DateTimeOffset&) const {
    engine::Pending("events: points activity");
    return {};
}

bool PointsActivity::CanAutoShow_ExtraPack3() const {
    engine::Pending("events: points activity");
    return {};
}

bool PointsActivity::TryGetShowExtraPack3(Shared<UIPanelDataBase>&) {
    engine::Pending("events: points activity");
    return {};
}

void PointsActivity::SaveExtraPack3_AutoShow() {
    engine::Pending("events: points activity");
}

void PointsActivity::BuyGoldPassCallBack() {
    engine::Pending("events: points");
}
