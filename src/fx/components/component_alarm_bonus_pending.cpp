/*
 * Bodies that report to engine::Pending: the restore ignores its record, and the clock's id comes
 * back empty.
 */
#include "fx/components/component_alarm_bonus.h"

#include "engine/core/pending.h"

void Component_AlarmBonus::InitFromSave(const Shared<SaveData_DrawnObject>&) {
    engine::Pending("fx: object components");
}

std::string Component_AlarmBonus::AlarmClockId() const {
    engine::Pending("fx: object components");
    return {};
}
