/*
 * Counts a bonus object down against its alarm clock, shows the time left on a progress bar and
 * destroys the object at zero. Init or InitFromSave binds the clock and the start time; OnStarted
 * supplies a clock if a placed object still lacks one, then attaches the bar that Update
 * refreshes. The time left is worked out anew from the start time, so no running count can drift.
 */
#include "fx/components/component_alarm_bonus.h"

#include "camp/alarm_clocks/qz_alarm_clock_manager.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "fx/components/component_progress_meter.h"
#include "garden/objects/drawn_object.h"
#include "services/save/drawn_object_record.h"

REGISTER_COMPONENT(Component_AlarmBonus);
REGISTER_COMPONENT(Component_AlarmBonus_Merged);

namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr float kBarOffset = -0.15f;

} // namespace

void Component_AlarmBonus::Describe(Fields& fields) {
    fields.Add("drawnObject", drawnObject);
}

void Component_AlarmBonus::Init(const Shared<QzAlarmClock>& clock) {
    alarmClock = clock;
    if (clock)
        clock->attachedDrawnObjectGuid = drawnObject->GUID_String();
    startingTime = engine::DateTime::UtcNow().Ticks();
}

void Component_AlarmBonus::InitFromSave(const Shared<SaveData_DrawnObject>& record) {
    Init(QzAlarmClockManager::GetAlarmClockWithId(record->m_alarmBonusId));
    // Init has just stamped the current time, so the saved start must be written after it, or the
    // countdown would begin again on each load.
    startingTime = record->m_alarmBonusStartingTime;
}

std::string Component_AlarmBonus::AlarmClockId() const {
    return alarmClock ? alarmClock->id : "";
}

float Component_AlarmBonus::GetTimeRemaining() const {
    // The ticks are subtracted as integers first, because a double would round such large counts.
    // A difference of 25,000,000 ticks is 2.5 seconds.
    const double elapsed = static_cast<double>(engine::DateTime::UtcNow().Ticks() - startingTime) / kTicksPerSecond;
    return static_cast<float>(std::max(alarmClock->timeout - elapsed, 0.0));
}

bool Component_AlarmBonus::isOnCell() const {
    return static_cast<bool>(drawnObject->m_metaCell);
}

void Component_AlarmBonus::UpdateMeterProgress(float secondsLeft) const {
    // The bar runs from full to empty: 15 seconds left of 60 sets it to 0.25.
    m_meter->slider_Progress->SetValue(secondsLeft / static_cast<float>(alarmClock->timeout));
    if (m_rider && m_rider->OptionalLabel_1)
        m_rider->OptionalLabel_1->SetText(Timer::GetDisplayString(secondsLeft));
}

void Component_AlarmBonus::OnStarted() {
    if (isOnCell() && !alarmClock)
        Init(QzAlarmClockManager::GetNextAlarmClock());
    if (!alarmClock)
        return;
    m_meter = drawnObject->AttachProgressBar("WorldUI_Slider_AlarmBonus", false, kBarOffset);
    m_rider = m_meter->ProgressBar->GetComponent<Component_ProgressMeterRider>();
    UpdateMeterProgress(GetTimeRemaining());
}

void Component_AlarmBonus::Update() {
    if (!alarmClock || !m_meter)
        return;
    const float secondsLeft = GetTimeRemaining();
    if (secondsLeft <= 0)
        return drawnObject->DestroyDrawnObject();
    // The bar and label are redrawn only after a change of more than a second. The initial -1 lets
    // the first update through, however little time is left.
    if (std::abs(secondsLeft - m_previousTimeRemaining) > 1) {
        UpdateMeterProgress(secondsLeft);
        m_previousTimeRemaining = secondsLeft;
    }
}

void Component_AlarmBonus_Merged::OnStarted() {
    // A picture of it in a panel earns nothing.
    if (!GetComponent<DrawnObject>()->IsIcon)
        QzAlarmClockManager::OnAlarmsMerge();
}
