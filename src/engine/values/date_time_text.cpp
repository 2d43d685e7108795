// Writing and reading the text forms of dates and spans.

#include "engine/values/date_time.h"
#include "engine/values/format.h"
#include "engine/values/strings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace engine {
namespace {

constexpr int FractionDigits = 7;
constexpr std::string_view GeneralPattern = "M/d/yyyy h:mm:ss tt";
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

std::string Digits(int64_t value, int width) {
    return PadLeft(std::to_string(std::abs(value)), width, '0');
}

std::string Fraction(int64_t ticks, int digits) {
    return Digits(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

std::string OffsetText(TimeSpan offset, int width) {
    const std::string hours = (offset < TimeSpan() ? "-" : "+") + Digits(offset.Hours(), std::min(width, 2));
    return width < 3 ? hours : hours + ":" + Digits(offset.Minutes(), 2);
}

int RunLength(std::string_view pattern, size_t start) {
    return static_cast<int>(std::min(pattern.find_first_not_of(pattern[start], start), pattern.size()) - start);
}

// Copies a pattern's literal text, and asks `field` for the text of each run of one character.
std::string Expand(std::string_view pattern, const std::function<std::string(char, int)>& field) {
    std::string text;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\\') {
            text += pattern.substr(i + 1, 1);
            i += 2;
        } else if (c == '\'' || c == '"') {
            const size_t close = std::min(pattern.find(c, i + 1), pattern.size());
            text += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == '%') {
            ++i;
        } else {
            const int count = RunLength(pattern, i);
            const std::string expanded = field(c, count);
            // An absent optional fraction takes its point with it.
            if (c == 'F' && expanded.empty() && text.ends_with('.'))
                text.pop_back();
            text += expanded;
            i += count;
        }
    }
    return text;
}

std::string_view ResolveStandardPattern(std::string_view pattern) {
    static constexpr std::pair<std::string_view, std::string_view> Standard[] = {
        {"", GeneralPattern},
        {"G", GeneralPattern},
        {"d", "M/d/yyyy"},
        {"s", "yyyy-MM-ddTHH:mm:ss"},
        {"u", "yyyy-MM-dd HH:mm:ssZ"},
        {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
        {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    };
    for (const auto& [name, expansion] : Standard) {
        if (pattern == name)
            return expansion;
    }
    return pattern;
}

std::string NameOrNumber(std::string_view name, int number, int count) {
    return count < 3 ? Digits(number, count) : std::string(count == 3 ? name.substr(0, 3) : name);
}

// `zone` is what "K" stands for.
std::string FormatDate(DateTime clock, TimeSpan offset, const std::string& zone, std::string_view pattern) {
    return Expand(ResolveStandardPattern(pattern), [&](char c, int count) -> std::string {
        switch (c) {
        case 'y': return Digits(count <= 2 ? clock.Year() % 100 : clock.Year(), count);
        case 'M': return NameOrNumber(MonthNames[clock.Month() - 1], clock.Month(), count);
        case 'd': return NameOrNumber(DayNames[static_cast<int>(clock.DayOfWeek())], clock.Day(), count);
        case 'H': return Digits(clock.Hour(), count);
        case 'h': return Digits((clock.Hour() + 11) % 12 + 1, count);
        case 'm': return Digits(clock.Minute(), count);
        case 's': return Digits(clock.Second(), count);
        case 'f': return Fraction(clock.Ticks(), count);
        case 'F': return TrimEnd(Fraction(clock.Ticks(), count), "0");
        case 't': return std::string(clock.Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'z': return OffsetText(offset, count);
        case 'K': return zone;
        default: return std::string(count, c);
        }
    });
}

// Walks a text from left to right. What is required and absent throws std::invalid_argument.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }
    int DigitsAhead() const {
        return static_cast<int>(std::min(m_rest.find_first_not_of("0123456789"), m_rest.size()));
    }
    void SkipSpaces() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n"), m_rest.size())); }

    bool Take(std::string_view word) {
        if (!EqualsIgnoreCase(m_rest.substr(0, word.size()), word))
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }

    int Number(int minDigits, int maxDigits) {
        const int count = std::min(DigitsAhead(), maxDigits);
        Require(count >= minDigits);
        int value = 0;
        for (const char digit : m_rest.substr(0, count))
            value = value * 10 + (digit - '0');
        m_rest.remove_prefix(count);
        return value;
    }

    // The digits after a decimal point; those beyond a tick's precision are dropped.
    int64_t FractionTicks() {
        const int count = DigitsAhead();
        Require(count > 0);
        const std::string digits = PadRight(m_rest.substr(0, std::min(count, FractionDigits)), FractionDigits, '0');
        m_rest.remove_prefix(count);
        return std::stoll(digits);
    }

    static void Require(bool condition) {
        if (!condition)
            throw std::invalid_argument("Not a valid date or time");
    }

private:
    std::string_view m_rest;
};

DateTime ReadCalendarDate(Scanner& scanner) {
    const bool yearFirst = scanner.DigitsAhead() == 4;
    const auto next = [&](int maxDigits) {
        Scanner::Require(scanner.Take("-") || scanner.Take("/") || scanner.Take("."));
        return scanner.Number(1, maxDigits);
    };
    const int first = scanner.Number(1, 4);
    const int second = next(2);
    const int third = next(4);
    return yearFirst ? DateTime(first, second, third) : DateTime(third, first, second);
}

// ":mm[:ss[.fffffff]]"
TimeSpan ReadAfterHours(Scanner& scanner) {
    Scanner::Require(scanner.Take(":"));
    const int minutes = scanner.Number(1, 2);
    const int seconds = scanner.Take(":") ? scanner.Number(1, 2) : 0;
    Scanner::Require(minutes < 60 && seconds < 60);
    return TimeSpan(0, minutes, seconds) + TimeSpan(scanner.Take(".") ? scanner.FractionTicks() : 0);
}

TimeSpan ReadTimeOfDay(Scanner& scanner) {
    int hour = scanner.Number(1, 2);
    const TimeSpan withinHour = ReadAfterHours(scanner);
    scanner.SkipSpaces();
    if (scanner.Take("PM")) {
        hour += hour < 12 ? 12 : 0;
    } else if (scanner.Take("AM")) {
        Scanner::Require(hour <= 12);
        hour %= 12;
    }
    Scanner::Require(hour < 24);
    return TimeSpan(hour, 0, 0) + withinHour;
}

std::optional<TimeSpan> ReadOffset(Scanner& scanner) {
    if (scanner.Take("Z") || scanner.Take("GMT"))
        return TimeSpan();
    const bool behind = scanner.Take("-");
    if (!behind && !scanner.Take("+"))
        return std::nullopt;
    const int hours = scanner.Number(1, 2);
    const int minutes = scanner.Take(":") || scanner.DigitsAhead() > 0 ? scanner.Number(2, 2) : 0;
    Scanner::Require(minutes < 60);
    const TimeSpan offset(hours, minutes, 0);
    return behind ? -offset : offset;
}

struct ParsedDate {
    DateTime clock;
    std::optional<TimeSpan> offset;
};

ParsedDate ReadDate(std::string_view text) {
    Scanner scanner(text);
    scanner.SkipSpaces();
    ParsedDate parsed{ReadCalendarDate(scanner), std::nullopt};
    scanner.SkipSpaces();
    if (scanner.Take("T") || scanner.DigitsAhead() > 0)
        parsed.clock += ReadTimeOfDay(scanner);
    scanner.SkipSpaces();
    parsed.offset = ReadOffset(scanner);
    scanner.SkipSpaces();
    Scanner::Require(scanner.AtEnd());
    return parsed;
}

// Malformed text and dates that do not exist both end in a std::logic_error.
template <class Read>
auto Attempt(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

template <class T>
T RequireParsed(const std::optional<T>& parsed, std::string_view text) {
    if (!parsed)
        throw std::invalid_argument(Format("Not a valid date: \"{0}\"", text));
    return *parsed;
}

} // namespace

std::string TimeSpan::ToString() const {
    const std::string sign = m_ticks < 0 ? "-" : "";
    return sign + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss") +
           (m_ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return Expand(pattern, [this](char c, int count) -> std::string {
        switch (c) {
        case 'd': return Digits(Days(), count);
        case 'h': return Digits(Hours(), count);
        case 'm': return Digits(Minutes(), count);
        case 's': return Digits(Seconds(), count);
        case 'f': return Fraction(m_ticks, count);
        default: return std::string(count, c);
        }
    });
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    return Attempt([trimmed = Trim(text)] {
        Scanner scanner(trimmed);
        const bool negative = scanner.Take("-");
        const int first = scanner.Number(1, 7);
        TimeSpan span(first, 0, 0, 0);
        if (!scanner.AtEnd()) {
            const bool hasDays = scanner.Take(".");
            const int hours = hasDays ? scanner.Number(1, 2) : first;
            span = TimeSpan(hasDays ? first : 0, hours, 0, 0) + ReadAfterHours(scanner);
            Scanner::Require(hours < 24 && scanner.AtEnd());
        }
        return negative ? -span : span;
    });
}

std::string DateTime::ToString() const {
    return ToString(GeneralPattern);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const TimeSpan offset = DateTimeOffset(*this).Offset();
    const std::string zone = m_kind == DateTimeKind::Utc     ? "Z"
                             : m_kind == DateTimeKind::Local ? OffsetText(offset, 3)
                                                             : "";
    return FormatDate(*this, offset, zone, pattern);
}

std::string DateTime::ToIsoString() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return Attempt([text] {
        const auto [clock, offset] = ReadDate(text);
        return offset ? DateTimeOffset(clock, *offset).LocalDateTime() : clock;
    });
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    return Attempt([text, pattern] {
        constexpr std::string_view Letters = "yMdHms";
        std::array<int, Letters.size()> fields = {1, 1, 1, 0, 0, 0};
        Scanner scanner(text);
        for (size_t i = 0; i < pattern.size();) {
            const int count = RunLength(pattern, i);
            const size_t field = Letters.find(pattern[i]);
            if (field == std::string_view::npos)
                Scanner::Require(scanner.Take(pattern.substr(i, count)));
            else
                fields[field] = scanner.Number(count, std::clamp(count, 2, 4));
            i += count;
        }
        Scanner::Require(scanner.AtEnd());
        return DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    });
}

DateTime DateTime::Parse(std::string_view text) {
    return RequireParsed(TryParse(text), text);
}

std::string DateTimeOffset::ToString() const {
    return ToString(GeneralPattern) + " " + OffsetText(m_offset, 3);
}

std::string DateTimeOffset::ToString(std::string_view pattern) const {
    const DateTime shown = pattern == "u" ? UtcDateTime() : ClockDateTime();
    return FormatDate(shown, m_offset, OffsetText(m_offset, 3), pattern);
}

std::string DateTimeOffset::ToIsoString() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text, DateTimeKind assumed) {
    return Attempt([text, assumed] {
        const auto [clock, offset] = ReadDate(text);
        return offset ? DateTimeOffset(clock, *offset) : DateTimeOffset(clock.WithKind(assumed));
    });
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text, DateTimeKind assumed) {
    return RequireParsed(TryParse(text, assumed), text);
}

} // namespace engine
