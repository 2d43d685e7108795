#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A text with its tags taken out. The tags are <color=#rgb>, <color=#rrggbb>, <color=#rrggbbaa> or
// <color=name>, closed by </color>, and <br>. Anything else between angle brackets is plain text.
struct RichText {
    std::u32string characters;
    // For each character, the 0xRRGGBBAA of the innermost colour tag around it.
    std::vector<std::optional<uint32_t>> colors;

    static RichText Parse(std::string_view text);
    // For what players write, in which tags mean nothing.
    static RichText Literal(std::string_view text);
};

} // namespace engine
