/*
 * Supplies what the activities share: their state, the reading of a configuration, the refresh at
 * a period's end, and the text forms of saved and configured values. A configuration's constructor
 * calls ReadConfig, which leaves its outcome in LoadState; AcceptConfig then carries a failure
 * over into the activity's own state. A running activity arms one timer for its end, and when that
 * fires, RequestRefresh sends the activity back through ActivitySystem. The readers in
 * ActivityText are either lenient, skipping or replacing what does not parse, or strict, throwing
 * std::invalid_argument.
 */
#include "events/activity/activity_base.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_system.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity {

ActivityModuleState ActivityBase::InitState() const {
    const ActivityModuleState system = ActivitySystem::Instance().InitState();
    return system == ActivityModuleState::Success ? _initState : system;
}

void ActivityBase::SetInitState(ActivityModuleState state) {
    // Stored before the event is raised, so that _initState is already new when the listeners run;
    // setting the same state again raises the event too.
    _initState = state;
    try {
        OnActivityStateChanged.Raise();
    } catch (const std::exception&) {
        // A listener cannot stop the change.
    }
}

bool ActivityBase::AcceptConfig(const ActivityConfigBase& config) {
    if (config.LoadState == ActivityModuleState::Success)
        return true;
    // Anything but Closed becomes Error, also None, which remains when a `parse` returns without
    // setting LoadState.
    SetInitState(config.LoadState == ActivityModuleState::Closed ? ActivityModuleState::Closed
                                                                 : ActivityModuleState::Error);
    return false;
}

void ActivityConfigBase::ReadConfig(const std::string& config, const std::function<void(const engine::Json&)>& parse) {
    if (config.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        parse(engine::Json::Parse(config));
    } catch (const std::exception&) {
        // Replaces whatever `parse` had set; the fields it filled before throwing keep their
        // values.
        LoadState = ActivityModuleState::Error;
    }
}

bool ActivityConfig_Repeating::ReadPeriod(const engine::Json& config) {
    const auto period = ActivityText::ReadNoticedPeriod(config);
    if (!period) {
        // The caller must return on false without touching LoadState, or its own Success would
        // overwrite Closed.
        LoadState = ActivityModuleState::Closed;
        return false;
    }
    NoticeDate = period->notice;
    StartDate = period->start;
    EndDate = period->end;
    Cycle = config.GetInt("cycle");
    return true;
}

void ActivityBase::ArmRefreshTimer(engine::DateTimeOffset deadline) {
    TimerSystem::RemoveTimer(m_refreshTimer);
    // The timer holds the type, not a pointer to this activity, and looks the activity up when it
    // fires; if there is none by then, nothing happens.
    const ActivityType type = m_type;
    // Just past the end: a repetition that begins as this one ends is not current at the very instant of its start.
    m_refreshTimer = TimerSystem::AddTimer(deadline.AddTicks(1), [type] {
        if (ActivityBase* activity = ActivitySystem::ActivityOf(type))
            activity->RequestRefresh();
    });
}

void ActivityBase::RequestRefresh() {
    SetInitState(ActivityModuleState::NeedRefresh);
    ActivitySystem::Instance().RefreshActivity(false);
}

namespace ActivityText {

std::string DateText(engine::DateTimeOffset date) {
    return date.ToString();
}

engine::DateTimeOffset ReadDate(std::string_view text) {
    // The minimum date lies before any server time, so an unreadable end date counts as long past.
    return engine::DateTimeOffset::TryParse(text).value_or(engine::DateTimeOffset::MinValue());
}

std::optional<engine::DateTimeOffset> ReadConfigDate(const engine::Json& value) {
    if (!value.IsString())
        return std::nullopt;
    return engine::DateTimeOffset::TryParse(value.AsString(), engine::DateTimeKind::Utc);
}

std::optional<NoticedPeriod> ReadNoticedPeriod(const engine::Json& config) {
    const auto start = ReadConfigDate(config["start"]);
    const auto end = ReadConfigDate(config["end"]);
    if (!start || !end)
        return std::nullopt;
    // A notice that is present but unreadable also falls back to the start.
    return NoticedPeriod{ReadConfigDate(config["notice"]).value_or(*start), *start, *end};
}

engine::DateTime UtcDay(engine::DateTimeOffset date) {
    // An instant of 01:00 at offset +03:00 is 22:00 UTC on the day before, and yields that earlier
    // day.
    return date.UtcDateTime().Date();
}

std::string JoinNumbers(const engine::OrderedSet<int>& numbers) {
    return engine::Join(",", numbers);
}

engine::OrderedSet<int> ReadNumbers(std::string_view text) {
    engine::OrderedSet<int> numbers;
    for (const std::string& item : engine::Split(text, ',')) {
        // "3,x,5" gives 3 and 5 here, where ReadStrictNumbers throws at "x".
        if (const auto number = engine::TryParseInt(item))
            numbers.Add(*number);
    }
    return numbers;
}

const engine::Json* PresentMember(const engine::Json& config, std::string_view key) {
    const engine::Json* value = config.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

std::string ConfigText(const engine::Json& value) {
    if (value.IsString())
        return value.AsString();
    if (value.IsObject() || value.IsArray())
        throw std::invalid_argument("a text is a list or an object: " + value.Dump());
    return value.Dump();
}

int ConfigNumber(const engine::Json& value) {
    const std::optional<int> number = value.IsString() ? engine::TryParseInt(value.AsString()) : value.TryInt();
    if (!number)
        throw std::invalid_argument("no whole number: " + value.Dump());
    return *number;
}

void ReadConfigText(const engine::Json& config, std::string_view key, std::string& into) {
    // Converted before it is assigned, so a throw leaves `into` untouched.
    if (const engine::Json* value = PresentMember(config, key))
        into = ConfigText(*value);
}

void ReadConfigNumber(const engine::Json& config, std::string_view key, int& into) {
    if (const engine::Json* value = PresentMember(config, key))
        into = ConfigNumber(*value);
}

engine::OrderedSet<int> ReadStrictNumbers(std::string_view text) {
    engine::OrderedSet<int> numbers;
    // Returned before splitting, since an empty item would count as no whole number and throw.
    if (text.empty())
        return numbers;
    for (const std::string& item : engine::Split(text, ',')) {
        const std::optional<int> number = engine::TryParseInt(item);
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" is no whole number", item));
        numbers.Add(*number);
    }
    return numbers;
}

engine::OrderedSet<std::string> ReadNames(std::string_view text) {
    engine::OrderedSet<std::string> names;
    if (text.empty())
        return names;
    for (std::string& item : engine::Split(text, ','))
        names.Add(std::move(item));
    return names;
}

engine::OrderedMap<std::string, int> ReadCounts(std::string_view text) {
    engine::OrderedMap<std::string, int> counts;
    if (text.empty())
        return counts;
    const engine::Json json = engine::Json::Parse(text);
    if (!json.IsObject())
        throw std::invalid_argument("the counts are no object");
    for (const auto& [name, count] : json.Members()) {
        // Stricter than ConfigNumber: a count written as the text "5" is refused. An integer for
        // which TryInt gives none throws as well.
        const std::optional<int> number = count.IsInteger() ? count.TryInt() : std::nullopt;
        if (!number)
            throw std::invalid_argument(fmt::format("the count of \"{}\" is no whole number", name));
        counts.Set(name, *number);
    }
    return counts;
}

} // namespace ActivityText

} // namespace Qelm::Activity
