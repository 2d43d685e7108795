#include "engine/text/glyph_sheets.h"

#include "engine/render/atlas.h"
#include "engine/scene/world.h"
#include "engine/text/shaped_text.h"
#include "engine/values/utf.h"

#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Key = std::pair<FontId, uint32_t>;

// The glyphs of a text in several fonts, as a label would ask for them.
std::vector<Key> GlyphsOf(std::string_view text, std::string_view language) {
    const ShapedText shaped(RichText::Parse(text), language);
    std::vector<Key> keys;
    for (const TextLine& line : shaped.BreakLines(ShapedText::kUnlimited)) {
        for (const PlacedGlyph& glyph : shaped.Glyphs(line))
            keys.emplace_back(glyph.font, glyph.index);
    }
    return keys;
}

// Each glyph's place in its sheet and its pixels there, in the order of the keys.
std::vector<uint8_t> Fingerprint(std::span<const Key> keys) {
    std::vector<uint8_t> print;
    for (const auto& [font, index] : keys) {
        const GlyphImage& image = GlyphSheets::Find(font, index);
        if (!image.sheet)
            continue;
        for (const int value : {image.area.x, image.area.y, image.area.width, image.area.height})
            print.push_back(static_cast<uint8_t>(value));
        const std::vector<uint8_t> pixels = image.sheet->StoredLevel(image.area, 0);
        print.insert(print.end(), pixels.begin(), pixels.end());
    }
    return print;
}

// Glyphs made together, on the threads that make them while the frames go on, and copied into their sheets on another,
// are the same and packed in the same places as glyphs made one at a time on the game's thread, in the order first
// asked for. A child process makes them
// one at a time, so that both start from empty sheets.
TEST(GlyphSheets, GlyphsMadeTogetherMatchThoseMadeOneByOne) {
    const std::vector<Key> keys = GlyphsOf("Garden 日本語の庭 ยินดี العربية ★ Größe", "ja");
    ASSERT_GT(keys.size(), 20u);

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        const std::vector<uint8_t> alone = Fingerprint(keys);
        const auto written = ::write(pipe[1], alone.data(), alone.size());
        _exit(written == static_cast<ssize_t>(alone.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::vector<uint8_t> alone;
    uint8_t buffer[65536];
    for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        alone.insert(alone.end(), buffer, buffer + count);
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Asked for by three texts in each frame: a few of them, then one more alone, which is made after those, and
    // then all. A frame makes only a share of them: the rest come in the frames after.
    size_t lone = 8;
    while (std::ranges::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(lone), keys[lone]) !=
           keys.begin() + static_cast<std::ptrdiff_t>(lone))
        ++lone;
    const std::span<const Key> few(keys.data(), lone);
    const std::span<const Key> lonely(&keys[lone], 1);
    GlyphSheets::ReadyAhead();
    int frames = 1;
    const auto prepared = [&] {
        const bool first = GlyphSheets::Prepare(few);
        const bool second = GlyphSheets::Prepare(lonely);
        return GlyphSheets::Prepare(keys) && first && second;
    };
    for (; !prepared() && frames < 10; ++frames)
        World::Tick(1.0 / 60);
    ASSERT_GT(frames, 1);
    ASSERT_TRUE(prepared());
    // Their pixels are copied into the sheets beside the frames, and the glyphs are found only once that is done.
    const std::vector<uint8_t> together = Fingerprint(keys);
    ASSERT_FALSE(alone.empty());
    EXPECT_TRUE(together == alone);
}

// Glyphs made ahead, as a language is picked, are there some frames later without any text having asked for them, so
// that the texts that want them show at once; and a text that asks meanwhile is not held up behind them. The glyphs
// are kept for the rest of the process once made, so these are of words that no other text here shows.
TEST(GlyphSheets, GlyphsMadeAheadAreThereOnceTheirFramesHavePassed) {
    const std::vector<Key> ahead = GlyphsOf("鯨蛍雷鍵亀 鶴梅栗柿", "ja");
    const std::vector<Key> other = GlyphsOf("狸狐猿熊", "ja");
    GlyphSheets::ReadyAhead();
    GlyphSheets::MakeAhead(ahead);
    EXPECT_FALSE(GlyphSheets::Prepare(other));
    World::Tick(1.0 / 60);
    World::Tick(1.0 / 60);
    EXPECT_TRUE(GlyphSheets::Prepare(other));
    EXPECT_FALSE(GlyphSheets::Prepare(ahead));
    for (int frame = 0; frame < 4; ++frame)
        World::Tick(1.0 / 60);
    EXPECT_TRUE(GlyphSheets::Prepare(ahead));
}

// Letters that fill several sheets in a few frames, as a change of language does, each find a place of their own on
// a sheet, also those of a sheet begun before another was made ahead for it.
TEST(GlyphSheets, LettersThatFillSeveralSheetsEachHaveAPlaceOfTheirOwn) {
    std::string text;
    for (char32_t character = U'\u5000'; character < U'\u5000' + 320; ++character)
        text += ToUtf8(std::u32string(1, character));
    std::vector<Key> keys = GlyphsOf(text, "zh-Hant");
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    GlyphSheets::ReadyAhead();
    for (int frame = 0; !GlyphSheets::Prepare(keys) && frame < 60; ++frame)
        World::Tick(1.0 / 60);
    ASSERT_TRUE(GlyphSheets::Prepare(keys));
    std::map<const Texture*, std::vector<PixelRect>> placed;
    for (const auto& [font, index] : keys) {
        const GlyphImage image = GlyphSheets::Find(font, index);
        ASSERT_TRUE(image.sheet);
        const PixelRect area = image.area;
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.width <= image.sheet->Width() &&
                    area.y + area.height <= image.sheet->Height());
        for (const PixelRect& other : placed[image.sheet.get()]) {
            const bool apart = area.x + area.width <= other.x || other.x + other.width <= area.x ||
                               area.y + area.height <= other.y || other.y + other.height <= area.y;
            EXPECT_TRUE(apart);
        }
        placed[image.sheet.get()].push_back(area);
    }
    EXPECT_GE(placed.size(), 3u);
}

} // namespace
} // namespace engine
