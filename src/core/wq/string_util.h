#pragma once

#include "core/formats/custom_json.h"

#include <string>
#include <string_view>
#include <vector>

namespace WqKit::Utils {

// Numbers, times and progress as the match-3 screens show them.
class StringUtil {
public:
    static int TryParseString(std::string_view value, int def = 0);
    // "X5"
    static std::string FormatXNum(int num);
    // "1,234", or "999+" when it has more than `figureLimit` digits.
    static std::string FormatNum(int num, int figureLimit);
    // Cut to `figureLimit` characters, the last three being "...".
    static std::string FormatString(std::string_view value, int figureLimit);
    // "75%" for 0.755.
    static std::string ProgressString(float progress);
    // Seconds as "mm:ss", or "hh:mm:ss" from one hour.
    static std::string FormatTime(int time);

    // A missing node when the text cannot be read.
    static CustomJSONObject DeserializeFromStringToWqJson(std::string_view value);
    static std::string GetRandomValue(const std::vector<std::string>& values);
};

} // namespace WqKit::Utils

using WqKit::Utils::StringUtil;
