#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The game's typeface and its fallbacks, in the order in which they are tried.
enum class FontId : uint8_t {
    Main,
    Extended,
    Thai,
    Arabic,
    Symbols,
    Emoji, // the game's own, for the faces and flowers that players write
    Japanese,
    Korean,
    SimplifiedChinese,
    TraditionalChinese,
    Pictographs // the rest of the emoji that a keyboard offers, in outline, tried last
};
inline constexpr size_t kFontCount = 11;

// The font files opened for one thread. A FreeType face serves one thread at a time, so each thread that rasterises
// glyphs beside the game's has a set of its own.
class FontFaces {
public:
    // The files are read from `folder`.
    explicit FontFaces(std::filesystem::path folder);
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    // Opens the file when it is first asked for; null when it cannot be opened.
    FT_FaceRec_* Face(FontId font);
    // Whether the file has been opened, or tried.
    bool IsOpen(FontId font) const;
    std::string PathOf(FontId font) const;

private:
    std::filesystem::path m_folder;
    FT_LibraryRec_* m_library = nullptr;
    std::array<std::optional<FT_FaceRec_*>, kFontCount> m_faces;
};

// The game thread's fonts: they are opened on another thread at start-up, each when a text first needs it if that
// comes sooner.
class FontLibrary {
public:
    // The one size, in pixels to the em, at which glyphs are shaped and rasterised.
    static constexpr int kEmPixels = 64;

    // The first font that has the character. `language` decides the regional form of ideographs.
    static FontId FontFor(char32_t character, std::string_view language);
    static bool HasCharacter(FontId font, char32_t character);

    // Null when the file is missing, which is logged once.
    static FT_FaceRec_* Face(FontId font);
    // Where the game's font files are.
    static std::filesystem::path Folder();
    // Starts opening the font files on another thread, so that no frame stops to open one: a large one takes
    // milliseconds, and the first text in another script would wait for it. Of the ideographs' regional forms it opens
    // only the chosen language's; another is opened when a text in its language first needs it.
    static void OpenAhead();
    // Whether those started by `OpenAhead` are all open, or tried, so that no text stops for one.
    static bool AreOpenAhead();
};

} // namespace engine
