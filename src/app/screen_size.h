/*
 * Turns text such as "1280x720" into a width and height, and throws std::invalid_argument for a
 * size it does not accept.
 */
#pragma once

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

namespace app {

// A size as flags and play scripts give it: "1280x720".
struct ScreenSize {
    static ScreenSize Parse(std::string_view text) {
        constexpr int kLongestSide = 8192;
        const std::vector<std::string> sides = engine::Split(text, 'x');
        // A side that does not parse becomes 0, which the lower bound of 1 then rejects.
        const ScreenSize size{engine::TryParseInt(sides.front()).value_or(0),
                              engine::TryParseInt(sides.back()).value_or(0)};
        if (sides.size() != 2 || std::min(size.width, size.height) < 1 ||
            std::max(size.width, size.height) > kLongestSide)
            throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 1280x720.", text));
        return size;
    }

    int width = 0;
    int height = 0;
};

} // namespace app
