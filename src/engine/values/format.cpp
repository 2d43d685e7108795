#include "engine/values/format.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int MaxPadding = 1000;

// A number as decimal digits, so that rounding sees 2.675 and not its binary neighbour.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0; // how many of the digits stand before the decimal point

    static Decimal OfInteger(std::string_view text) {
        std::string digits = TrimStart(text, "-");
        return {text.starts_with('-'), digits, static_cast<int>(digits.size())};
    }

    static Decimal OfReal(double value, int significantDigits) {
        const auto parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
        return {value < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]) + 1};
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

std::string Write(const Decimal& number, const Layout& layout) {
    const int end = number.point + layout.maxDecimals;
    std::string digits;
    for (int i = std::min(0, number.point); i < end; ++i)
        digits += number.DigitAt(i);
    if (number.DigitAt(end) >= '5')
        Increment(digits);

    const size_t point = digits.size() - layout.maxDecimals;
    std::string text = PadLeft(TrimStart(digits.substr(0, point), "0"), layout.minWhole, '0');
    for (int i = static_cast<int>(text.size()) - 3; layout.grouped && i > 0; i -= 3)
        text.insert(i, ",");
    const std::string decimals = PadRight(TrimEnd(digits.substr(point), "0"), layout.minDecimals, '0');
    if (!decimals.empty())
        text += "." + decimals;
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    return number.negative && !isZero ? "-" + text : text;
}

// A format such as "#,##0.0#", with any text around it.
std::string WritePicture(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos)
        return std::string(picture);
    if (Contains(picture, '%'))
        number.point += 2;

    const auto parts = SplitN(picture.substr(first, last - first + 1), '.', 2);
    const std::string decimals = parts.size() > 1 ? parts[1] : "";
    const Layout layout{static_cast<int>(std::ranges::count(parts[0], '0')),
                        static_cast<int>(std::ranges::count(decimals, '0')), static_cast<int>(decimals.size()),
                        Contains(parts[0], ',')};
    return fmt::format("{}{}{}", picture.substr(0, first), Write(number, layout), picture.substr(last + 1));
}

std::string WriteNumber(Decimal number, std::string_view format) {
    const auto precision = format.size() <= 3 ? TryParseInt(format.substr(1)) : std::nullopt;
    if (format.size() > 1 && precision.value_or(-1) < 0)
        return WritePicture(number, format);

    const int decimals = precision.value_or(2);
    switch (std::tolower(static_cast<unsigned char>(format[0]))) {
    case 'n': return Write(number, {1, decimals, decimals, true});
    case 'f': return Write(number, {1, decimals, decimals, false});
    case 'd': return Write(number, {std::max(precision.value_or(1), 1), 0, 0, false});
    case 'p': number.point += 2; return Write(number, {1, decimals, decimals, true}) + "%";
    default: return WritePicture(number, format);
    }
}

std::string WriteHex(std::string_view integer, std::string_view format) {
    uint64_t bits = 0;
    if (const auto small = TryParseInt(integer))
        bits = static_cast<uint32_t>(*small);
    else
        bits = integer.starts_with('-') ? static_cast<uint64_t>(ParseLong(integer)) : ParseULong(integer);
    const std::string digits = format[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
    return PadLeft(digits, std::min(TryParseInt(format.substr(1)).value_or(0), MaxPadding), '0');
}

// The text for "index[,width][:format]", or nothing when that is not what the braces hold.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    const auto parts = SplitN(placeholder, ':', 2);
    const auto place = SplitN(parts[0], ',', 2);
    const auto index = TryParseInt(place[0]);
    const auto width = place.size() > 1 ? TryParseInt(place[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxPadding || *width > MaxPadding)
        return std::nullopt;
    const std::string text = args[*index].ToString(parts.size() > 1 ? parts[1] : "");
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

} // namespace

std::string FormatArg::ToString(std::string_view numberFormat) const {
    if (m_kind == Kind::Text)
        return m_text;
    if (m_kind == Kind::Integer) {
        if (numberFormat.empty())
            return m_text;
        if (numberFormat[0] == 'x' || numberFormat[0] == 'X')
            return WriteHex(m_text, numberFormat);
        return WriteNumber(Decimal::OfInteger(m_text), numberFormat);
    }
    const bool isFloat = m_kind == Kind::Float;
    if (numberFormat.empty() || !std::isfinite(m_real))
        return isFloat ? FloatText(static_cast<float>(m_real)) : FloatText(m_real);
    return WriteNumber(Decimal::OfReal(m_real, isFloat ? 7 : 15), numberFormat);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[i++];
            continue;
        }
        const size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
        if (close != std::string_view::npos) {
            if (const auto filled = FillPlaceholder(rest.substr(1, close - 1), args)) {
                text += *filled;
                i += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

} // namespace engine
