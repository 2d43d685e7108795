#include "ui/framework/countdown.h"

#include "engine/scene/game_time.h"
#include "platform/time/timer_system.h"
#include "ui/framework/ui_global.h"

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
    timer -= 1;
    return true;
}

} // namespace countdown
