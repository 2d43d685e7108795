/*
 * Converts text to numbers and bools, numbers to text, and doubles to integers, keeping no state
 * and ignoring the locale. The parsers trim their text first; numbers then go through ReadWhole,
 * reals passing ReadReal on the way, and the throwing versions wrap the optional ones with
 * Require. The text functions ask SpecialText first, so that only finite, nonzero values reach
 * fmt. Conversions to integers round while still in double and leave the range to Saturate.
 */
#include "engine/values/numbers.h"

#include "engine/values/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Blank text gives an empty view, which the parsers then refuse. The result points into the
// caller's text and lives no longer than it.
std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view Spaces = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "2147483648" as an int sets the error, while "12a" reads 12 without
    // one but stops before the end.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ReadReal(std::string_view text) {
    if (text == "NaN")
        return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<T>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<T>::infinity();
    // from_chars would also take spellings such as "inf" and "nan". Refusing other characters
    // leaves the three exact words above as the only ones accepted.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return std::nullopt;
    return ReadWhole<T>(text);
}

template <class T>
T Require(std::optional<T> value, std::string_view what, std::string_view text) {
    if (!value)
        throw std::invalid_argument(fmt::format("Not {}: \"{}\"", what, text));
    return *value;
}

// The texts of the values that have no digits of their own.
const char* SpecialText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return value == 0 ? "0" : nullptr;
}

// fmt would write "NAN" and "INF" here, hence the special texts first. The precision counts
// significant digits: 100000000 with 7 gives "1E+08".
std::string GeneralText(double value, int precision) {
    const char* special = SpecialText(value);
    return special ? special : fmt::format("{:.{}G}", value, precision);
}

// Stays a template because the shortest digits depend on the type: 0.1f gives "0.1", but widened
// to double it would give "0.10000000149011612".
template <class T>
std::string ShortestText(T value) {
    const char* special = SpecialText(value);
    // No other "e" can occur once the special values are gone. Writer::WriteReal looks for the
    // capital letter.
    return special ? special : Replace(fmt::format("{}", value), "e", "E");
}

template <class T>
T Saturate(double value) {
    using Limits = std::numeric_limits<T>;
    // NaN fails every comparison, so without this test it would reach the cast, which is undefined
    // for it.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    // INT64_MAX has no exact double and becomes 2^63, one too many. With >= that value is caught
    // as well, and every double below it fits the cast.
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

// INT64_MIN / -1 would be 2^63, which int64_t cannot hold; the remainder is undefined for the same
// pair, so both operations check here.
void RequireDivisible(int64_t dividend, int64_t divisor) {
    if (divisor == 0 || (divisor == -1 && dividend == INT64_MIN))
        throw std::domain_error(fmt::format("Cannot divide {} by {}", dividend, divisor));
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return ReadWhole<int>(TrimAscii(text));
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return ReadWhole<int64_t>(TrimAscii(text));
}

// from_chars takes no minus for an unsigned type, so "-1" gives nothing instead of wrapping round.
std::optional<uint64_t> TryParseULong(std::string_view text) {
    return ReadWhole<uint64_t>(TrimAscii(text));
}

// Reads straight into a float, so the text is rounded once and "1e39" is refused as out of range.
std::optional<float> TryParseFloat(std::string_view text) {
    return ReadReal<float>(TrimAscii(text));
}

std::optional<double> TryParseDouble(std::string_view text) {
    return ReadReal<double>(TrimAscii(text));
}

std::optional<bool> TryParseBool(std::string_view text) {
    text = TrimAscii(text);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), "a 32-bit integer", text);
}

int64_t ParseLong(std::string_view text) {
    return Require(TryParseLong(text), "a 64-bit integer", text);
}

uint64_t ParseULong(std::string_view text) {
    return Require(TryParseULong(text), "an unsigned integer", text);
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), "a number", text);
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), "a number", text);
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), "true or false", text);
}

// Seven digits hide the error of widening: 0.1f still gives "0.1".
std::string FloatText(float value) {
    return GeneralText(value, 7);
}

std::string FloatText(double value) {
    return GeneralText(value, 15);
}

std::string RoundTripText(float value) {
    return ShortestText(value);
}

std::string RoundTripText(double value) {
    return ShortestText(value);
}

// nearbyint follows the current rounding mode, which is half to even by default. With 2 decimals,
// 0.125 becomes 12.5, then 12, then 0.12; RoundHalfAway gives 0.13.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The cast in Saturate drops the fraction, so -2.7 gives -2, while FloorToInt gives -3.
int TruncateToInt(double value) {
    return Saturate<int>(value);
}

int64_t TruncateToLong(double value) {
    return Saturate<int64_t>(value);
}

int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

int64_t RoundToLong(double value) {
    return Saturate<int64_t>(std::nearbyint(value));
}

int64_t CheckedDivide(int64_t dividend, int64_t divisor) {
    RequireDivisible(dividend, divisor);
    return dividend / divisor;
}

int64_t CheckedRemainder(int64_t dividend, int64_t divisor) {
    RequireDivisible(dividend, divisor);
    return dividend % divisor;
}

} // namespace engine
