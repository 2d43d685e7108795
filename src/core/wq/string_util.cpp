/*
 * Turns numbers, times and texts into what the screens show, mostly through the engine's
 * formatting, and gives a default, a missing node or an empty string where some inputs cannot be
 * used.
 */
#include "core/wq/string_util.h"

#include "engine/values/utf.h"
#include "engine/values/values.h"

using engine::Format, engine::ToText;

namespace WqKit::Utils {

int StringUtil::TryParseString(std::string_view value, int def) {
    return engine::TryParseInt(value).value_or(def);
}

std::string StringUtil::FormatXNum(int num) {
    return Format("X{0}", num);
}

// Digits are counted without separators: 1234 gives "1,234" at a limit of 4 and "999+" at 3. A
// negative number or a limit below 1 skips both grouping and limit.
std::string StringUtil::FormatNum(int num, int figureLimit) {
    if (num < 0 || figureLimit < 1)
        return ToText(num);
    return std::ssize(ToText(num)) <= figureLimit ? ToText(num, "n0") : std::string(figureLimit, '9') + "+";
}

// Length is counted in UTF-16 units, not bytes, so accented text is not cut early. At a limit of
// 8, "HelloWorld" becomes "Hello...".
std::string StringUtil::FormatString(std::string_view value, int figureLimit) {
    if (engine::Utf16Length(value) <= figureLimit)
        return std::string(value);
    return engine::Utf16Prefix(value, std::max(figureLimit, 3) - 3) + "...";
}

std::string StringUtil::ProgressString(float progress) {
    return Format("{0}%", engine::TruncateToInt(progress * 100));
}

// Negative times count as 0. 3725 gives "02:05" within the hour, then "01:02:05".
std::string StringUtil::FormatTime(int time) {
    time = std::max(time, 0);
    const std::string withinHour = Format("{0:00}:{1:00}", time % 3600 / 60, time % 60);
    return time < 3600 ? withinHour : Format("{0:00}:{1}", time / 3600, withinHour);
}

CustomJSONObject StringUtil::DeserializeFromStringToWqJson(std::string_view value) {
    try {
        // Only std::invalid_argument becomes a missing node; other exceptions reach the caller.
        return CustomJSON::Deserialize(value, true);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

std::string StringUtil::GetRandomValue(const std::vector<std::string>& values) {
    return values.empty() ? "" : values[engine::Random::Range(0, engine::CountOf(values))];
}

} // namespace WqKit::Utils
