/*
 * Turns the JSON table of event windows into two runs for each event type, the one open now and
 * the next, and keeps them current by timers. InitEvent reads and parses the text, LoadSchedule
 * stores it in configs, and RefreshOpenEvent derives currentEvent from that. When a timer fires,
 * all types are worked out again before the listeners of the timer's own type are called. The two
 * week functions at the end use no stored state.
 */
#include "events/event_open_system.h"

#include "core/globals/garden_utils.h"
#include "engine/assets/assets.h"
#include "engine/values/json.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/config/remote_config_system.h"
#include "platform/time/timer_system.h"

using engine::DateTimeOffset;

namespace {

constexpr std::string_view kScheduleKey = "open_events";

DateTimeOffset FirstMondayOfMonth(DateTimeOffset date) {
    const DateTimeOffset first(date.Year(), date.Month(), 1, 0, 0, 0, date.Offset());
    const int weekday = static_cast<int>(first.DayOfWeek()); // Sunday 0 to Saturday 6
    // In a month that starts on a Wednesday, (8 - 3) % 7 = 5 days lead to Monday the 6th; one that
    // starts on a Monday gives 7 % 7 = 0 and keeps the 1st.
    return first.AddDays((8 - weekday) % 7);
}

// The earlier warm-up wins; on a tie the run already taken keeps its place.
bool IsEarlier(const Shared<OpenEventDate>& candidate, const Shared<OpenEventDate>& taken) {
    return !taken || candidate->time_WarmUp < taken->time_WarmUp;
}

} // namespace

void EventOpenSystem::InitEvent() {
    const std::string text = ReadScheduleText();
    // Without text the schedule stays as it was, whereas a text that fails to parse clears it
    // below.
    if (text.empty())
        return;
    try {
        LoadSchedule(ParseSchedule(text));
    } catch (const std::exception& error) {
        Log::Warning("The schedule of live events cannot be read: {}", error.what());
        LoadSchedule(std::nullopt);
    }
}

std::string EventOpenSystem::ReadScheduleText() {
    std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String(kScheduleKey, kScheduleKey, false);
    // For a test user the asset replaces the remote value outright: if it yields no text, the
    // result is empty.
    if (GardenUtils::IsTestUser()) {
        const engine::AssetHandle handle =
            AssetFetchSystem::Instance().LoadAsset<engine::TextAsset>(std::string(kScheduleKey));
        const Shared<engine::TextAsset> asset = handle.Result<engine::TextAsset>();
        text = asset ? asset->text : std::string();
        handle.Release();
    }
    return text;
}

engine::OrderedMap<std::string, std::vector<EventOpenConfig>> EventOpenSystem::ParseSchedule(std::string_view text) {
    const engine::Json json = engine::Json::Parse(text);
    if (!json.IsObject())
        throw engine::JsonError("The schedule is not an object of event types");
    engine::OrderedMap<std::string, std::vector<EventOpenConfig>> schedule;
    for (const auto& [eventType, list] : json.Members()) {
        if (!list.IsArray() && !list.IsNull())
            throw engine::JsonError(fmt::format("The schedule of {} is not a list", eventType));
        // An empty list still enters its type here, but RefreshOpenEvent skips it, so
        // TryGetOpenEvent returns false for it.
        std::vector<EventOpenConfig>& configs = schedule.Set(eventType, {});
        for (const engine::Json& item : list.Items()) {
            configs.push_back(EventOpenConfig::FromJson(item));
            configs.back().Normalise();
        }
    }
    return schedule;
}

void EventOpenSystem::LoadSchedule(
    std::optional<engine::OrderedMap<std::string, std::vector<EventOpenConfig>>> schedule) {
    configs = std::move(schedule);
    RefreshOpenEvent();
}

void EventOpenSystem::RefreshOpenEvent() {
    if (!configs) {
        currentEvent.reset();
        return;
    }
    // The old results are set aside to find the runs that this refresh drops.
    const auto previous = std::exchange(currentEvent, engine::OrderedMap<std::string, OpenEvent>());
    for (auto& [eventType, list] : *configs) {
        if (list.empty())
            continue;
        OpenEvent openEvent{eventType, nullptr, nullptr};
        for (EventOpenConfig& config : list) {
            config.RefreshEventState();
            if (config.OpenState != EventOpenDateStatus::Closed && config.CurrentOpenEvent &&
                IsEarlier(config.CurrentOpenEvent, openEvent.CurrentOpenEvent))
                openEvent.CurrentOpenEvent = config.CurrentOpenEvent;
            if (config.NextOpenEvent && IsEarlier(config.NextOpenEvent, openEvent.NextOpenEvent))
                openEvent.NextOpenEvent = config.NextOpenEvent;
        }
        currentEvent->Set(eventType, openEvent);

        // The minimum date stands for no deadline: it lies before now, so it arms no timer.
        DateTimeOffset deadline = DateTimeOffset::MinValue();
        if (openEvent.CurrentOpenEvent)
            deadline = openEvent.CurrentOpenEvent->time_ShowResult;
        else if (openEvent.NextOpenEvent)
            deadline = openEvent.NextOpenEvent->time_WarmUp;
        // A run that ended, and that another type's refresh dropped before its results were shown, still has its
        // listeners told at its show-result time.
        const OpenEvent* before = previous ? previous->Find(eventType) : nullptr;
        // Say the dropped run shows its results at 12:00, it is now 11:30 and the next run warms
        // up at 15:00: the deadline moves from 15:00 to 12:00. A deadline that is already past
        // gives way too, as it would arm no timer.
        if (before && before->CurrentOpenEvent && before->CurrentOpenEvent != openEvent.CurrentOpenEvent) {
            const DateTimeOffset shown = before->CurrentOpenEvent->time_ShowResult;
            if (shown > TimerSystem::ServerUtcNow() && (deadline <= TimerSystem::ServerUtcNow() || shown < deadline))
                deadline = shown;
        }

        // Keeps each type to one timer. The entry may also be that of the timer that has just
        // fired.
        if (const auto* armed = timerDict_Refresh.Find(eventType)) {
            TimerSystem::RemoveTimer(*armed);
            timerDict_Refresh.Remove(eventType);
        }
        // The timer waits until just past the deadline: a run is not current at the very instant of its warm-up.
        if (deadline > TimerSystem::ServerUtcNow()) {
            // The lambda owns a copy of the type's name, because eventType refers into configs,
            // which LoadSchedule can replace before the timer fires.
            timerDict_Refresh.Set(
                eventType, TimerSystem::AddTimer(deadline.AddTicks(1),
                                                 Guard(this, [this, type = eventType] { OnRefreshTimer(type); })));
        }
    }
}

void EventOpenSystem::OnRefreshTimer(const std::string& eventType) {
    RefreshOpenEvent();
    if (const auto* listeners = openEventRefreshedEvent.Find(eventType)) {
        // Loops over a copy, because a listener may change the list as it runs:
        // ActivitySystem_EventShop removes and adds its own again.
        for (const Listener& listener : std::vector<Listener>(*listeners)) {
            if (!listener.IsDead())
                listener();
        }
    }
}

bool EventOpenSystem::TryGetOpenEvent(std::string_view eventType, OpenEvent& openEvent) const {
    const OpenEvent* found = currentEvent ? currentEvent->Find(std::string(eventType)) : nullptr;
    openEvent = found ? *found : OpenEvent{};
    return found != nullptr;
}

bool EventOpenSystem::AddRefreshListener(std::string_view eventType, Listener listener) {
    if (eventType.empty())
        return false;
    openEventRefreshedEvent.GetOrAdd(std::string(eventType)).push_back(std::move(listener));
    return true;
}

bool EventOpenSystem::RemoveRefreshListener(std::string_view eventType, const Listener& listener) {
    // A type whose last listener has gone has no callback left to remove from.
    auto* listeners = eventType.empty() ? nullptr : openEventRefreshedEvent.Find(std::string(eventType));
    if (!listeners || listeners->empty())
        return false;
    if (const auto found = std::ranges::find(*listeners, listener); found != listeners->end())
        listeners->erase(found);
    return true;
}

int EventOpenSystem::GetWeekOfMonth(DateTimeOffset date) {
    const DateTimeOffset monday = FirstMondayOfMonth(date);
    if (date < monday)
        return 0;
    // With the first Monday on the 6th, the 12th gives 6 / 7 + 1 = 1 and the 13th gives 7 / 7 + 1
    // = 2.
    return (date.Date() - monday.Date()).Days() / 7 + 1;
}

std::pair<DateTimeOffset, DateTimeOffset> EventOpenSystem::GetWeekRangeOfMonth(DateTimeOffset anyDayInMonth,
                                                                               int weekNumber) {
    const std::pair none{DateTimeOffset::MinValue(), DateTimeOffset::MinValue()};
    if (weekNumber < 1)
        return none;
    // With the first Monday on the 6th, week 4 starts on the 27th, while week 5 would fall in the
    // next month and is refused. The year is compared as well, since a large week number could
    // reach the same month of a later year.
    const DateTimeOffset start = FirstMondayOfMonth(anyDayInMonth).AddDays(7 * weekNumber - 7);
    if (start.Month() != anyDayInMonth.Month() || start.Year() != anyDayInMonth.Year())
        return none;
    return {start, start.AddDays(7)};
}
