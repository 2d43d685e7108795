#include "engine/text/font_library.h"

#include "engine/assets/content.h"
#include "engine/async/at_work.h"
#include "engine/async/waits.h"
#include "engine/locale/locale.h"
#include "engine/log.h"
#include "engine/system/application.h"

#include <condition_variable>
#include <fcntl.h>
#include <ft2build.h>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include FT_FREETYPE_H

namespace engine {
namespace {

struct FontFile {
    const char* name;
    int faceIndex;
};

// In the order of `FontId`.
constexpr std::array<FontFile, kFontCount> kFontFiles{{
    {"Quicksand-Bold.ttf", 0},
    {"NotoSans-Bold.ttf", 0},
    {"NotoSansThai-Bold.ttf", 0},
    {"NotoSansArabic-Bold.ttf", 0},
    {"NotoSansSymbols2-Regular.ttf", 0},
    {"FernhollowEmoji.otf", 0},
    {"NotoSansCJK-Bold.ttc", 0},
    {"NotoSansCJK-Bold.ttc", 1},
    {"NotoSansCJK-Bold.ttc", 2},
    {"NotoSansCJK-Bold.ttc", 3},
    {"Symbola_hint.ttf", 0},
}};

// A font's file, mapped once for the whole run and shared by every set of faces, as FreeType only reads it: each set
// that mapped the file anew counted again every page that its faces read, some 26 MB for the four sets' ideographs.
// A file that cannot be mapped is tried again when next asked for. The list lasts past the end of the run, as a thread
// may still be opening fonts while the program exits.
std::span<const FT_Byte> MappedFile(const std::string& path) {
    static std::mutex& mutex = *new std::mutex;
    static std::map<std::string, std::span<const FT_Byte>>& files =
        *new std::map<std::string, std::span<const FT_Byte>>;
    const std::lock_guard lock(mutex);
    if (const auto found = files.find(path); found != files.end())
        return found->second;
    std::span<const FT_Byte> bytes;
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        struct stat status{};
        if (fstat(file, &status) == 0 && status.st_size > 0) {
            const auto size = static_cast<size_t>(status.st_size);
            if (void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); at != MAP_FAILED)
                bytes = {static_cast<const FT_Byte*>(at), size};
        }
        close(file);
    }
    if (!bytes.empty())
        files.emplace(path, bytes);
    return bytes;
}

FontId IdeographFont(std::string_view language) {
    if (language == "ja") {
        return FontId::Japanese;
    }
    if (language == "ko") {
        return FontId::Korean;
    }
    return language == "zh-Hant" ? FontId::TraditionalChinese : FontId::SimplifiedChinese;
}

bool IsIdeographFont(FontId font) {
    return font >= FontId::Japanese && font <= FontId::TraditionalChinese;
}

// The game thread's set, which another thread may be filling in order. Only that thread opens files while it runs;
// the game thread uses those already open, as FreeType allows. It leaves out the ideographs of the languages other
// than the one chosen as it begins, which take a megabyte each and which texts are shaped with only in their own
// language: such a face is opened when first asked for, as a player picks its language, once that thread is done.
// The four share the file's table of glyphs, which the chosen one has read already, so that it opens in about half a
// millisecond.
class GameFaces {
public:
    FT_Face Get(FontId font) {
        const auto index = static_cast<size_t>(font);
        WaitUntilOpened(index);
        FT_Face face = m_faces.Face(font);
        if (!face && !std::exchange(m_reported.at(index), true))
            Log::Error("Cannot open the font {}", m_faces.PathOf(font));
        return face;
    }

    void OpenAhead(std::string_view language) {
        if (m_ahead.valid())
            return;
        const FontId ideographs = IdeographFont(language);
        for (size_t index = 0; index < kFontCount; ++index) {
            const auto font = static_cast<FontId>(index);
            m_leftForLater.at(index) = IsIdeographFont(font) && font != ideographs;
        }
        try {
            m_ahead = std::async(std::launch::async, [this] {
                const AtWork working;
                // The font library grows the thread's heap a page at a time as it opens the faces otherwise.
                Application::MakeRoomInThreadHeap();
                OpenInOrder();
            });
        } catch (const std::system_error&) {
            // With no thread to be had, each font is opened when it is first needed.
            m_leftForLater = {};
        }
    }

    bool HasOpenedAll() {
        const std::lock_guard lock(m_mutex);
        return !m_ahead.valid() || m_opened == kFontCount;
    }

private:
    void OpenInOrder() {
        for (size_t index = 0; index < kFontCount; ++index) {
            if (!m_leftForLater.at(index))
                m_faces.Face(static_cast<FontId>(index));
            const std::lock_guard lock(m_mutex);
            m_opened = index + 1;
            m_changed.notify_all();
        }
    }

    // Until the other thread has opened the face, or for one that it leaves out, until it is done with them all.
    void WaitUntilOpened(size_t index) {
        if (!m_ahead.valid())
            return;
        const size_t needed = m_leftForLater.at(index) ? kFontCount : index + 1;
        std::unique_lock lock(m_mutex);
        if (m_opened >= needed)
            return;
        const Waits::Timed timed("a font being opened");
        m_changed.wait(lock, [&] { return m_opened >= needed; });
    }

    FontFaces m_faces{FontLibrary::Folder()};
    std::array<bool, kFontCount> m_reported{};
    std::array<bool, kFontCount> m_leftForLater{}; // set before the other thread starts, and only read after
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_opened = 0;       // how many, from the first, the other thread has opened or left out
    std::future<void> m_ahead; // last, so that it is waited for before the rest goes
};

GameFaces& TheGameFaces() {
    static GameFaces faces;
    return faces;
}

} // namespace

FontFaces::FontFaces(std::filesystem::path folder) : m_folder(std::move(folder)) {
    FT_Init_FreeType(&m_library);
}

FontFaces::~FontFaces() {
    FT_Done_FreeType(m_library);
}

FT_Face FontFaces::Face(FontId font) {
    const auto index = static_cast<size_t>(font);
    std::optional<FT_Face>& face = m_faces.at(index);
    if (!face) {
        FT_Face opened = nullptr;
        const std::span<const FT_Byte> file = MappedFile(PathOf(font));
        if (!m_library || file.empty() ||
            FT_New_Memory_Face(m_library, file.data(), static_cast<FT_Long>(file.size()), kFontFiles[index].faceIndex,
                               &opened) != 0) {
            opened = nullptr;
        } else {
            FT_Set_Pixel_Sizes(opened, 0, FontLibrary::kEmPixels);
        }
        face = opened;
    }
    return *face;
}

std::string FontFaces::PathOf(FontId font) const {
    return (m_folder / kFontFiles.at(static_cast<size_t>(font)).name).string();
}

bool FontFaces::IsOpen(FontId font) const {
    return m_faces.at(static_cast<size_t>(font)).has_value();
}

FontId FontLibrary::FontFor(char32_t character, std::string_view language) {
    for (const FontId font : {FontId::Main, FontId::Extended, FontId::Thai, FontId::Arabic, FontId::Symbols,
                              FontId::Emoji, IdeographFont(language), FontId::Pictographs}) {
        if (HasCharacter(font, character)) {
            return font;
        }
    }
    return FontId::Main;
}

// Each character of every text shaped is asked after, of each font tried before the one that has it: what the face's
// character map answered is kept, where looking again costs a search of its tables.
bool FontLibrary::HasCharacter(FontId font, char32_t character) {
    static std::array<std::unordered_map<char32_t, bool>, kFontCount> known;
    std::unordered_map<char32_t, bool>& inFont = known.at(static_cast<size_t>(font));
    if (const auto found = inFont.find(character); found != inFont.end())
        return found->second;
    FT_Face face = Face(font);
    const bool has = face && FT_Get_Char_Index(face, character) != 0;
    inFont.emplace(character, has);
    return has;
}

FT_Face FontLibrary::Face(FontId font) {
    return TheGameFaces().Get(font);
}

std::filesystem::path FontLibrary::Folder() {
    return content::Root() / "fonts";
}

void FontLibrary::OpenAhead() {
    TheGameFaces().OpenAhead(Locale::Selected());
}

bool FontLibrary::AreOpenAhead() {
    return TheGameFaces().HasOpenedAll();
}

} // namespace engine
