/*
 * Defines placeholders for part of QzAlarmClockManager: each reports through engine::Pending and
 * changes none of the manager's state. They define the same methods as the working source file, so
 * a program can link only one of the two.
 */
#include "camp/alarm_clocks/qz_alarm_clock_manager.h"

#include "engine/core/pending.h"

Task<> QzAlarmClockManager::OnEnterHome() {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}

Shared<QzAlarmClock> QzAlarmClockManager::GetNextAlarmClock() {
    engine::Pending("camp: chests and alarm clocks");
    // Null, the answer callers already have to handle when no clock is left.
    return {};
}

Shared<QzAlarmClock> QzAlarmClockManager::GetAlarmClockWithId(const std::string&) {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}

void QzAlarmClockManager::OnAlarmsMerge() {
    engine::Pending("camp: chests and alarm clocks");
}

void QzAlarmClockManager::OnSave(const Shared<SaveData_PlayerData>&) {
    engine::Pending("camp: chests and alarm clocks");
}

void QzAlarmClockManager::OnLoad(const Shared<SaveData_PlayerData>&) {
    engine::Pending("camp: chests and alarm clocks");
}

Task<> QzAlarmClockManager::OnStarCountUpdated() {
    engine::Pending("camp: chests and alarm clocks");
    return {};
}
