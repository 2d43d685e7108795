#include "engine/text/font_library.h"

#include "engine/assets/content.h"
#include "engine/log.h"

#include <array>
#include <ft2build.h>
#include <optional>
#include FT_FREETYPE_H

namespace engine {
namespace {

struct FontFile {
    const char* name;
    int faceIndex;
};

// In the order of `FontId`.
constexpr std::array<FontFile, 9> kFontFiles{{
    {"Quicksand-Bold.ttf", 0},
    {"NotoSans-Bold.ttf", 0},
    {"NotoSansThai-Bold.ttf", 0},
    {"NotoSansArabic-Bold.ttf", 0},
    {"NotoSansSymbols2-Regular.ttf", 0},
    {"NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJK-Bold.ttc", 1},
    {"NotoSansCJK-Bold.ttc", 2},
    {"NotoSansCJK-Bold.ttc", 3},
}};

class OpenFonts {
public:
    OpenFonts() { FT_Init_FreeType(&m_library); }
    ~OpenFonts() { FT_Done_FreeType(m_library); }
    OpenFonts(const OpenFonts&) = delete;
    OpenFonts& operator=(const OpenFonts&) = delete;

    FT_Face Get(FontId font) {
        const auto index = static_cast<size_t>(font);
        if (!m_faces.at(index)) {
            m_faces[index] = Open(kFontFiles[index]);
        }
        return *m_faces[index];
    }

private:
    FT_Face Open(const FontFile& file) {
        const std::string path = (content::Root() / "fonts" / file.name).string();
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, path.c_str(), file.faceIndex, &face) != 0) {
            Log::Error("Cannot open the font {}", path);
            return nullptr;
        }
        FT_Set_Pixel_Sizes(face, 0, FontLibrary::kEmPixels);
        return face;
    }

    FT_Library m_library = nullptr;
    std::array<std::optional<FT_Face>, kFontFiles.size()> m_faces;
};

FontId IdeographFont(std::string_view language) {
    if (language == "ja") {
        return FontId::Japanese;
    }
    if (language == "ko") {
        return FontId::Korean;
    }
    return language == "zh-Hant" ? FontId::TraditionalChinese : FontId::SimplifiedChinese;
}

} // namespace

FontId FontLibrary::FontFor(char32_t character, std::string_view language) {
    for (const FontId font :
         {FontId::Main, FontId::Extended, FontId::Thai, FontId::Arabic, FontId::Symbols, IdeographFont(language)}) {
        if (HasCharacter(font, character)) {
            return font;
        }
    }
    return FontId::Main;
}

bool FontLibrary::HasCharacter(FontId font, char32_t character) {
    FT_Face face = Face(font);
    return face && FT_Get_Char_Index(face, character) != 0;
}

FT_Face FontLibrary::Face(FontId font) {
    static OpenFonts fonts;
    return fonts.Get(font);
}

} // namespace engine
