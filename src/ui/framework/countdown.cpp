/*
 * Turns a moment or a time left into countdown text by the server's clock. The label writers pass
 * on a function instead of finished text, so each rewording works out the time afresh, and Ticker
 * repeats the writing from its owner's per-frame step.
 */
#include "ui/framework/countdown.h"

#include "engine/scene/game_time.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

namespace countdown {

std::string Left(engine::TimeSpan left, Form form) {
    switch (form) {
    case Form::Short: return UIGlobal::GetFormatTime(left, 2);
    case Form::TwoUnits: return UIGlobal::GetFormatTime_BySecond_TwoUnit(left);
    case Form::ThreeUnits: return UIGlobal::GetFormatTime_BySecond_ThreeUnit(left);
    }
    return {};
}

std::string Until(std::optional<engine::DateTimeOffset> end, Form form) {
    return end ? Left(*end - TimerSystem::ServerUtcNow(), form) : std::string();
}

void Write(const Ref<engine::Text>& label, std::optional<engine::DateTimeOffset> end, Form form) {
    hud::WriteLocalized(label, [end, form] { return Until(end, form); });
}

void WriteLeft(const Ref<engine::Text>& label, engine::TimeSpan left, Form form) {
    // Fixes the end moment now: 90 seconds left, reworded 30 seconds later, reads as 60.
    Write(label, TimerSystem::ServerUtcNow() + left, form);
}

void WriteWithin(const Ref<engine::Text>& label, std::string term, std::optional<engine::DateTimeOffset> end,
                 Form form) {
    hud::WriteLocalized(label, [term = std::move(term), end, form] {
        return end ? engine::Format(ScriptLocalization::Get(term), engine::Trim(Until(end, form))) : std::string();
    });
}

bool IsAhead(std::optional<engine::DateTimeOffset> end) {
    return end && *end > TimerSystem::ServerUtcNow();
}

std::string WhileAhead(std::optional<engine::DateTimeOffset> end, Form form) {
    return IsAhead(end) ? Until(end, form) : std::string();
}

bool SecondPassed(float& timer) {
    timer += Time::Delta();
    if (timer < 1)
        return false;
    // Takes off one second instead of clearing, so no time is lost: 0.9 plus a frame of 0.25
    // leaves 0.15. After a long frame the surplus makes the next calls answer true as well.
    timer -= 1;
    return true;
}

void Ticker::Start(Ref<engine::Text> label, engine::DateTimeOffset moment, std::function<void()> onPassed) {
    m_label = std::move(label);
    m_moment = moment;
    m_onPassed = std::move(onPassed);
    m_timer = 0;
    m_running = true;
    // Writes at once, so the label does not wait a second for its first text.
    Write();
}

void Ticker::Step() {
    if (!m_running || !SecondPassed(m_timer))
        return;
    Write();
    if (m_moment < TimerSystem::ServerUtcNow() && m_onPassed)
        m_onPassed();
}

void Ticker::Write() const {
    countdown::Write(m_label, m_moment);
}

} // namespace countdown
