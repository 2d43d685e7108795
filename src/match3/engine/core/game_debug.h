/*
 * Wraps debug text in a colour tag of six hex digits; the overload with arguments formats them
 * first, then hands the result to the plain one.
 */
#pragma once

#include "engine/prelude.h"

namespace match3 {

class GameDebug {
public:
    // The message inside a rich-text colour tag.
    static std::string ColorMessage(Color color, std::string_view message) {
        // A channel of 0.5 gives 127.5, is cut to 127 and prints as 7F. The mask holds each
        // channel to two digits.
        const auto byte = [](float channel) { return engine::TruncateToInt(channel * 255) & 0xFF; };
        return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                           message);
    }

    template <class First, class... More>
    static std::string ColorMessage(Color color, std::string_view format, const First& first, const More&... more) {
        return ColorMessage(color, engine::Format(format, first, more...));
    }
};

} // namespace match3
