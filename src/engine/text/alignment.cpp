/*
 * Reads the enum as three rows of three, from the top, to place an alignment, and parses one from
 * text.
 */
#include "engine/text/alignment.h"

#include "engine/core/enum_names.h"

#include <stdexcept>

namespace engine {

Vector2 AlignmentPoint(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // Right is 5: column 2, row 1, so (1, 0.5).
    return Vector2(column, 2 - row) / 2.0f;
}

void ParseField(std::string_view text, Alignment& value) {
    std::string name(text);
    std::erase(name, '-');
    const auto parsed = ParseEnum<Alignment>(name, true);
    if (!parsed)
        throw std::invalid_argument("no such alignment");
    value = *parsed;
}

} // namespace engine
