// Durations and dates as panels write them.

#include "core/time/clocks.h"
#include "services/module/time_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"

#include <ranges>

using engine::DateTime, engine::DateTimeOffset, engine::TimeSpan;

namespace {

// The values serve as indices into kUnitTerms, the counts in LargestUnits and the term tables of
// GetDateTimeOffsetStringAgo. All of them must keep this order, from the largest unit to the
// smallest; kUnitCount only marks the end.
enum Unit { kDays, kHours, kMinutes, kSeconds, kUnitCount };

constexpr std::array kUnitTerms{"UI/Time/Day", "UI/Time/Hour", "UI/Time/Minute", "UI/Time/Second"};

struct Amount {
    int unit;
    int count;

    std::string ToString() const { return std::to_string(count) + ScriptLocalization::Get(kUnitTerms.at(unit)); }
};

// The largest units that are above zero, `most` of them at most.
std::vector<Amount> LargestUnits(TimeSpan span, int most) {
    // Each count is what remains beside the larger units, so 65 minutes are 1 hour and 5 minutes.
    const std::array counts{span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    std::vector<Amount> amounts;
    for (int unit = kDays; unit < kUnitCount && std::ssize(amounts) < most; ++unit) {
        // A skipped unit does not use up `most`: 1 day, 0 hours, 5 minutes and 3 seconds with two
        // units gives days and minutes. A negative span has no count above zero and gives an empty
        // list.
        if (counts.at(unit) > 0)
            amounts.push_back({unit, counts.at(unit)});
    }
    return amounts;
}

std::string ZeroSeconds() {
    return Amount{kSeconds, 0}.ToString();
}

// Every unit but days comes after a blank, even when it is the first.
std::string WithLeadingBlanks(const std::vector<Amount>& amounts) {
    // The list must not be empty, as its front is read at once; both callers test for that first.
    std::string text = amounts.front().unit == kDays
                           ? amounts.front().ToString()
                           : ScriptLocalization::JoinTimeUnits("", amounts.front().ToString());
    for (const Amount& amount : amounts | std::views::drop(1))
        text = ScriptLocalization::JoinTimeUnits(text, amount.ToString());
    return text;
}

} // namespace

std::string UIGlobal::GetFormatTime(TimeSpan timeSpan, int unitCount) {
    std::string text;
    // No unit is -1, so the first amount is added to the empty text without a blank.
    int adjoiningUnit = -1;
    // A count of zero or less falls back to two units.
    for (const Amount& amount : LargestUnits(timeSpan, unitCount > 0 ? unitCount : 2)) {
        // Units with a skipped one between them stand together.
        text = amount.unit == adjoiningUnit ? ScriptLocalization::JoinTimeUnits(text, amount.ToString())
                                            : text + amount.ToString();
        // After hours (1) this is 2, so minutes are joined to them. After days (0) it is 1, so
        // minutes that follow directly, with the hours skipped, are added without a blank.
        adjoiningUnit = amount.unit + 1;
    }
    return text.empty() ? ZeroSeconds() : text;
}

std::string UIGlobal::GetFormatTime(int secondsLeft, int unitCount) {
    return GetFormatTime(TimeSpan::FromSeconds(secondsLeft), unitCount);
}

// A time that has passed reads as zero seconds.
std::string UIGlobal::GetFormatTime(const TimeStamp& endTimeStamp) {
    return GetFormatTime(endTimeStamp.SecondsLeft());
}

// An unset time gives an empty text, unlike one that has run out.
std::string UIGlobal::GetFormatTime(const std::optional<TimeStamp>& endTimeStamp) {
    return endTimeStamp ? GetFormatTime(*endTimeStamp) : "";
}

std::string UIGlobal::GetFormatTime_BySecond_TwoUnit(TimeSpan timeSpan) {
    const std::vector<Amount> amounts = LargestUnits(timeSpan, 2);
    if (amounts.empty())
        return ZeroSeconds();
    // Seconds can only come first when they stand alone, being the smallest unit. So 45 seconds
    // has no blank in front here, but does have one in the three-unit form.
    return amounts.front().unit == kSeconds ? amounts.front().ToString() : WithLeadingBlanks(amounts);
}

std::string UIGlobal::GetFormatTime_BySecond_ThreeUnit(TimeSpan timeSpan) {
    const std::vector<Amount> amounts = LargestUnits(timeSpan, 3);
    return amounts.empty() ? ZeroSeconds() : WithLeadingBlanks(amounts);
}

std::string UIGlobal::GetTimespanString_OneUnit(TimeSpan timeSpan) {
    // No amounts join to an empty text, so there is no zero to fall back on here.
    return engine::Join("", LargestUnits(timeSpan, 1));
}

std::string UIGlobal::GetDateTimeOffsetStringAgo(DateTimeOffset dateTimeOffset) {
    constexpr std::array kTerms{"Script/CloudSave_LastSave_Days_Plural", "Script/CloudSave_LastSave_Hours_Plural",
                                "Script/CloudSave_LastSave_Minutes_Plural", "Script/CloudSave_LastSave_JustNow"};
    // One of a unit has words of its own ("A minute ago"), where the plural would say "1 minutes ago".
    constexpr std::array kOneTerms{"Script/CloudSave_LastSave_Days_Singular",
                                   "Script/CloudSave_LastSave_Hours_Singular",
                                   "Script/CloudSave_LastSave_Minutes_Singular", "Script/CloudSave_LastSave_JustNow"};
    // The minimum stands for an unset time; without this test it would be written as an age of
    // very many days.
    if (dateTimeOffset <= DateTimeOffset::MinValue())
        return {};
    // A time to come gives a negative span and so no amount, as does an age under a second.
    const std::vector<Amount> age = LargestUnits(DateTimeOffset::UtcNow() - dateTimeOffset, 1);
    if (age.empty())
        return "";
    // The age is cut off, not rounded: 119 minutes is 1 hour and takes the singular, 120 minutes
    // is 2 and takes the plural.
    const auto& terms = age[0].count == 1 ? kOneTerms : kTerms;
    return engine::Format(ScriptLocalization::Get(terms.at(age[0].unit)), age[0].count);
}

bool UIGlobal::IsDateTimeToday(DateTime dateTime) {
    return IsDateTimeToday_ServerUtc(dateTime, QzDate::UtcNow());
}

bool UIGlobal::IsDateTimeToday_ServerUtc(DateTime dateTime, DateTime serverUtc) {
    // Calendar dates are compared, not distances: 23:59 and 00:01 are two minutes apart but not
    // the same day.
    return dateTime.Date() == serverUtc.Date();
}

bool UIGlobal::IsDateTimeOffsetToday(DateTimeOffset dateTime) {
    // The present comes from TimeSystem here, while IsDateTimeToday asks QzDate.
    return dateTime.Date() == TimeSystem::ClientDateTimeOffsetUtcNow().Date();
}
