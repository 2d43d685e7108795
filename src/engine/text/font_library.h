#pragma once

#include <cstdint>
#include <string_view>

struct FT_FaceRec_;

namespace engine {

// The game's typeface and its fallbacks, in the order in which they are tried.
enum class FontId : uint8_t {
    Main,
    Extended,
    Thai,
    Arabic,
    Symbols,
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese
};

// Opens the font files beside the content, each when a text first needs it.
class FontLibrary {
public:
    // The one size, in pixels to the em, at which glyphs are shaped and rasterised.
    static constexpr int kEmPixels = 64;

    // The first font that has the character. `language` decides the regional form of ideographs.
    static FontId FontFor(char32_t character, std::string_view language);
    static bool HasCharacter(FontId font, char32_t character);

    // Null when the file is missing, which is logged once.
    static FT_FaceRec_* Face(FontId font);
};

} // namespace engine
