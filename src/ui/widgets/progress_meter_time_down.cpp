/*
 * Shows a countdown that other code sets, as a label and a meter. Update acts when a second has
 * passed, and hands over to RunOut once the time is below zero. RunOut either destroys the object
 * or leaves it with the expired look.
 */
#include "ui/widgets/progress_meter_time_down.h"

#include "engine/canvas/ui.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(ProgressMeter_TimeDown);

void ProgressMeter_TimeDown::Describe(Fields& fields) {
    fields.Add("m_sprite_clock", m_sprite_clock);
    fields.Add("m_sprite_skull", m_sprite_skull);
    fields.Add("m_label_header", m_label_header);
    fields.Add("m_label_timer", m_label_timer);
    fields.Add("m_meter", m_meter);
    fields.Add("m_endState", m_endState);
}

void ProgressMeter_TimeDown::Update() {
    if (m_expired)
        return;
    if (!Time::SecondPassed(countDownTimer))
        return;
    // Tested before the truncation, which would turn -0.5 into 0.
    if (m_secondsLeft < 0)
        return RunOut();
    hud::WriteLocalized(m_label_timer, [seconds = engine::TruncateToInt(m_secondsLeft)] {
        // With 0.6 seconds left the label is already empty, while the meter still shows 0.6 /
        // m_duration.
        return seconds == 0 ? std::string() : UIGlobal::GetFormatTime(seconds, 3);
    });
    m_meter->SetValue(ProgressValue(m_secondsLeft, m_duration));
}

void ProgressMeter_TimeDown::RunOut() {
    // Keeps later updates from writing the time over the expired caption, even if m_secondsLeft
    // rises again.
    m_expired = true;
    m_meter->SetValue(0);
    if (m_endState == TimeDownEndStateID::ShowExpired) {
        SetExpiredState();
    } else {
        Destroy(Object());
    }
}

void ProgressMeter_TimeDown::SetExpiredState() {
    m_label_header->SetTerm("Dialogs/ProgressionDupe_TimerLabel");
    m_label_timer->SetTerm("Script/ContentsPerished");
    m_sprite_clock->SetActive(false);
    m_sprite_skull->SetActive(true);
}
