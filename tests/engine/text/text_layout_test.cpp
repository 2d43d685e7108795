#include "engine/text/text_layout.h"

#include "engine/text/distance_field.h"
#include "engine/text/font_library.h"
#include "engine/values/utf.h"

#include <ft2build.h>
#include <gtest/gtest.h>
#include <tuple>
#include <unicode/uchar.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

ShapedText Shape(std::string_view text, std::string_view language = "en") {
    return {RichText::Parse(text), language};
}

// The lines of `text` in a box just as wide as `widest`.
std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
    const ShapedText shaped = Shape(text);
    std::vector<std::string> lines;
    for (const TextLine& line :
         shaped.BreakLines(Shape(widest).BreakLines(ShapedText::kUnlimited).at(0).width + 0.05f)) {
        lines.push_back(ToUtf8(shaped.Source().characters.substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST(RichText, ColoursNestAndOtherBracketsStay) {
    const RichText text = RichText::Parse("<color=#f00>a<color=#00ff0080>b</color>c</color></color>1<2<color=#zz>");
    EXPECT_EQ(text.characters, U"abc1<2<color=#zz>");
    EXPECT_EQ(text.colors.at(1), 0x00ff0080u);
    EXPECT_EQ(text.colors.at(2), 0xff0000ffu);
    EXPECT_FALSE(text.colors.at(3));
    EXPECT_EQ(RichText::Literal("<br>").characters, U"<br>");
}

TEST(TextLayout, EveryLanguageHasItsGlyphs) {
    const std::pair<const char*, const char*> samples[] = {
        {"fr", "Œuf « éclos »…"}, {"de", "Größe"},      {"vi", "Tiếng Việt ơư"}, {"tr", "ğışİ"},
        {"ru", "Русский"},        {"ja", "日本語の庭"}, {"ko", "한국어"},        {"zh-Hans", "花园，！"},
        {"zh-Hant", "繁體中文"},  {"th", "ยินดีต้อนรับ"},   {"ar", "العربية ٣؟"},    {"en", "×3 € ★ ♥"},
    };
    for (const auto& [language, text] : samples) {
        const TextLayout layout = TextLayout::Build(Shape(text, language), {}, {0, 0});
        EXPECT_FALSE(layout.glyphs.empty()) << text;
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &PlacedGlyph::index), 0) << text;
    }
}

// The fonts opened ahead leave out the ideographs of the languages not chosen; each is opened once a text in its
// language asks for it, also while the others are still being opened.
TEST(FontLibrary, EachLanguagesIdeographsOpenWhenFirstAskedFor) {
    FontLibrary::OpenAhead();
    const std::pair<const char*, FontId> forms[] = {{"ja", FontId::Japanese},
                                                    {"ko", FontId::Korean},
                                                    {"zh-Hans", FontId::SimplifiedChinese},
                                                    {"zh-Hant", FontId::TraditionalChinese}};
    for (const auto& [language, font] : forms) {
        EXPECT_EQ(FontLibrary::FontFor(U'\u8A9E', language), font) << language;
        FT_Face face = FontLibrary::Face(font);
        ASSERT_NE(face, nullptr) << language;
        EXPECT_NE(FT_Get_Char_Index(face, U'\u8A9E'), 0u) << language;
    }
    EXPECT_TRUE(FontLibrary::AreOpenAhead());
}

// What a phone's keyboard offers most: faces and flowers come from the game's own emoji, hearts and thumbs from the
// symbols, and none is drawn as the box of a missing glyph.
TEST(TextLayout, ChatsEmojiHaveGlyphs) {
    for (const char32_t emoji : {U'\U0001F600', U'\U0001F642', U'\U0001F602', U'\U0001F60D', U'\U0001F622',
                                 U'\U0001F338', U'\U0001F389', U'\u2728', U'\U0001F525', U'\u263A'}) {
        EXPECT_EQ(FontLibrary::FontFor(emoji, "en"), FontId::Emoji) << static_cast<uint32_t>(emoji);
    }
    const TextLayout layout = TextLayout::Build(Shape("Hi 😀 🙂 😂 😍 ❤️ 👍 ⭐ 🌸 🎉 ✨ 🔥"), {}, {0, 0});
    EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &PlacedGlyph::index), 0);
}

// Any other emoji that a keyboard offers comes from the pictographs, after every other font, with its variation
// selector, skin tone and joiners, and is drawn rather than as a box, in a name as in chat.
TEST(TextLayout, EveryKeyboardsEmojiHasAGlyph) {
    for (const char32_t emoji : {U'\U0001F431', U'\U0001F914', U'\U0001F355', U'\U0001F62D', U'\U0001F64F'})
        EXPECT_EQ(FontLibrary::FontFor(emoji, "en"), FontId::Pictographs) << static_cast<uint32_t>(emoji);
    EXPECT_EQ(FontLibrary::FontFor(U'\u2764', "en"), FontId::Symbols); // which the pictographs have too
    for (const auto& [language, text] :
         {std::pair{"en", "Hi 🐱 🤔 🍕 😭 🙏 👋🏽 ☀️ 👨‍👩‍👧"},
          {"ar", "مرحبا 🐱 🤔"},
          {"ja", "こんにちは 🍕 🙏"},
          {"th", "สวัสดี 🌵"}}) {
        const TextLayout layout = TextLayout::Build(Shape(text, language), {}, {0, 0});
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &PlacedGlyph::index), 0) << text;
    }
    // A skin tone, which these draw in one colour as a swatch, leaves the hand alone, and stands alone as a swatch.
    EXPECT_EQ(TextLayout::Build(Shape("👋🏽"), {}, {0, 0}).glyphs.size(), 1u);
    EXPECT_EQ(TextLayout::Build(Shape("A🏽"), {}, {0, 0}).glyphs.size(), 2u);
}

TEST(TextLayout, LinesBreakWhereEachScriptAllows) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Wrap("merge three eggs", "merge three"), (Lines{"merge three", "eggs"}));
    EXPECT_EQ(Wrap("a\n\nb\n", "a b"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(Wrap("mmmmm", "mm"), (Lines{"mm", "mm", "m"}));
    EXPECT_EQ(Wrap("魔法花园。好", "魔法花园"), (Lines{"魔法花", "园。好"}));
    // Japanese leaves no letter alone with its stop on the last line.
    EXPECT_EQ(Wrap("上にドラッグして合成しよう。", "上にドラッグして合成しよ"),
              (Lines{"上にドラッグして合成し", "よう。"}));
    // No line of Japanese or Chinese starts with a stop, a comma, a closing bracket, a long vowel mark or a small kana,
    // nor ends with an opening bracket: the letter before goes down with it, or the bracket goes down to its words.
    const std::tuple<const char*, const char*, Lines> kept[] = {
        {"あいうえ、お", "あいうえ", {"あいう", "え、お"}},     {"あいうえ」お", "あいうえ", {"あいう", "え」お"}},
        {"あいうゲーム", "あいうゲ", {"あいう", "ゲーム"}},     {"あいうちょっと", "あいうち", {"あいう", "ちょっと"}},
        {"あいう「えお」", "あいう「", {"あいう", "「えお」"}}, {"花园（好的）", "花园（", {"花园", "（好", "的）"}},
        {"花园好）的", "花园好", {"花园", "好）的"}},
    };
    for (const auto& [text, widest, lines] : kept)
        EXPECT_EQ(Wrap(text, widest), lines) << text;
    EXPECT_EQ(Wrap("마법의 정원에", "마법의 정원"), (Lines{"마법의", "정원에"}));
    EXPECT_EQ(Wrap("สวนดอกไม้", "ดอกไม้").at(0), "สวน");
}

TEST(TextLayout, ArabicJoinsAndRunsLeftwardButItsNumbersDoNot) {
    const TextLayout layout = TextLayout::Build(Shape("سسس 12", "ar"), {}, {0, 0});
    const auto& glyphs = layout.glyphs;
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_NE(glyphs[0].index, glyphs[1].index);
    EXPECT_GT(glyphs[0].offset.x, glyphs[2].offset.x);
    EXPECT_LT(glyphs[4].offset.x, glyphs[5].offset.x);
    EXPECT_LT(glyphs[5].offset.x, glyphs[2].offset.x);
}

// In Arabic the digits are drawn as they stand: those that a term's words hold are Arabic's own already, and a number
// filled in among the words, such as a level's, keeps 0 to 9.
TEST(TextLayout, ArabicDrawsItsDigitsAsTheyStand) {
    // The glyph that the first digit of `text` is drawn with.
    const auto digitGlyph = [](std::string_view text) {
        const ShapedText shaped = Shape(text, "ar");
        const std::u32string characters = shaped.Source().characters;
        const TextLayout layout = TextLayout::Build(shaped, {}, {0, 0});
        const auto digit = std::ranges::find_if(layout.glyphs, [&](const PlacedGlyph& glyph) {
            return u_isdigit(static_cast<UChar32>(characters.at(glyph.character)));
        });
        return digit == layout.glyphs.end() ? 0u : digit->index;
    };
    const uint32_t arabicFive = digitGlyph("\u0645\u0631\u062d\u0644\u0629 \u0665");
    const uint32_t five = digitGlyph("5");
    EXPECT_NE(arabicFive, five);
    EXPECT_EQ(digitGlyph("\u0645\u0631\u062d\u0644\u0629 5"), five);
    EXPECT_EQ(digitGlyph("5 \u0645\u0631\u062d\u0644\u0629"), five);
}

// A count reads from its left in Arabic words, with blanks about its stroke or without, as "0 / 2" of the elf power
// that a fog needs, and so does a pair such as an isle's "1 - 2" before its name, as the isle itself shows it; numbers
// that the words only list keep the order of the words.
TEST(TextLayout, ACountInArabicWordsKeepsItsOrder) {
    // Whether the glyph of the first `first` in `text` stands left of that of the first `second`.
    const auto standsLeftOf = [](std::string_view text, char32_t first, char32_t second) {
        const std::u32string characters = ToUtf32(text);
        const TextLayout layout = TextLayout::Build(Shape(text, "ar"), {}, {0, 0});
        const auto x = [&](char32_t character) {
            return std::ranges::find(layout.glyphs, characters.find(character), &PlacedGlyph::character)->offset.x;
        };
        return x(first) < x(second);
    };
    const std::string power = "\u0642\u0648\u0629 \u0627\u0644\u0623\u0642\u0632\u0627\u0645 ";
    for (const std::string count : {"0 / 2", "0/2", "0  /2", "10 / 25", "1 - 2", "1-2", "3 -4"})
        EXPECT_TRUE(standsLeftOf(power + count, count[0], count.back())) << count;
    EXPECT_TRUE(standsLeftOf("1 - 2  " + power, U'1', U'2'));
    EXPECT_TRUE(standsLeftOf("0 / 2", U'0', U'2'));
    EXPECT_FALSE(standsLeftOf(power + "0 2", U'0', U'2'));
    EXPECT_FALSE(standsLeftOf(power + "0 / \u0627 2", U'0', U'2'));
}

// A chat line that begins with a player's name in Latin letters reads from the right in Arabic, the name first on the
// right; in English the same line runs from the left, as a line that begins with its Arabic words does from the right.
TEST(TextLayout, ALineWithArabicInItReadsFromTheRightInArabic) {
    // Whether the name's first letter stands right of the line's last character.
    const auto nameStandsRightOfTheWords = [](std::string_view text, std::string_view language) {
        const TextLayout layout = TextLayout::Build(Shape(text, language), {}, {0, 0});
        const auto letter = std::ranges::find(
            layout.glyphs, U'A', [&](const PlacedGlyph& glyph) { return ToUtf32(text).at(glyph.character); });
        return letter->offset.x > layout.glyphs.back().offset.x;
    };
    EXPECT_TRUE(nameStandsRightOfTheWords("Ann \u0648\u0635\u0644 12", "ar"));
    EXPECT_FALSE(nameStandsRightOfTheWords("Ann \u0648\u0635\u0644 12", "en"));
    EXPECT_FALSE(nameStandsRightOfTheWords("Ann reached 12", "ar"));
    // A name set apart from the words does not decide the way of the line.
    EXPECT_TRUE(nameStandsRightOfTheWords("\u2066Ann\u2069 \u0648\u0635\u0644", "en"));
}

TEST(TextLayout, ShrinksRatherThanSplitsAWordAndStopsAtTheLeastSize) {
    const ShapedText word = Shape("Gartenerweiterung");
    const TextLayout shrunk = TextLayout::Build(word, {.fontSize = 40}, {250, 200});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.size.x, 250, 2);
    EXPECT_EQ(TextLayout::Build(word, {.fontSize = 40, .minFontSize = 30}, {50, 40}).fontSize, 30);
    EXPECT_EQ(TextLayout::Build(word, {.fontSize = 40}, {900, 48}).fontSize, 40);
}

// How low and how high over the foot of its box the letters of a layout reach, as the fonts' own outlines bound them.
std::pair<float, float> LettersFootAndTop(const TextLayout& layout) {
    constexpr float kToEms = 1.0f / (64 * FontLibrary::kEmPixels); // the face's metrics come in 26.6 pixels
    const float em = layout.fontSize;
    float foot = ShapedText::kUnlimited;
    float top = -ShapedText::kUnlimited;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        FT_Face face = FontLibrary::Face(glyph.font);
        if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            continue;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        if (metrics.height == 0)
            continue;
        top = std::max(top, glyph.offset.y + static_cast<float>(metrics.horiBearingY) * kToEms * em);
        foot = std::min(foot, glyph.offset.y + static_cast<float>(metrics.horiBearingY - metrics.height) * kToEms * em);
    }
    return {foot, top};
}

// A text of several lines that shrinks to fit keeps its letters within the height of its box, as high and as low as
// they reach, wherever it stands in the box, while the room of its lines above and below the letters may stick out;
// where the letters fit, it keeps its size. A single line is held only to the room of its line.
TEST(TextLayout, ShrinksUntilItsLettersStayWithinTheBox) {
    struct Case {
        const char* text;
        const char* language;
        TextFormat format;
        Vector2 box;
    };
    // As wide as the first of the lines it makes within so many ems, so that it goes over two lines at 40.
    const auto firstLine = [](const char* text, const char* language, float ems) {
        return Shape(text, language).BreakLines(ems).at(0).width * 40;
    };
    const Case cases[] = {
        // Cards' names over two lines in their band.
        {"ひとつまみの星くず", "ja", {.fontSize = 30}, {232, 58}},
        {"Щепотка звёздной пыли", "ru", {.fontSize = 30}, {232, 58}},
        {"Pizca de polvo estelar", "es", {.fontSize = 30}, {232, 58}},
        // Two lines with descenders in a box as high as their lines' room, at its middle, its top and its foot.
        {"Jumpy gig", "en", {.fontSize = 40}, {firstLine("Jumpy gig", "en", 3.5f), 88}},
        {"Jumpy gig", "en", {.fontSize = 40, .alignment = Alignment::Top}, {firstLine("Jumpy gig", "en", 3.5f), 88}},
        {"Jumpy gig", "en", {.fontSize = 40, .alignment = Alignment::Bottom}, {firstLine("Jumpy gig", "en", 3.5f), 88}},
        {"Ẩy Ẩy", "vi", {.fontSize = 40}, {firstLine("Ẩy Ẩy", "vi", 2), 96}},
    };
    for (const Case& each : cases) {
        const ShapedText shaped = Shape(each.text, each.language);
        const TextLayout layout = TextLayout::Build(shaped, each.format, each.box);
        const auto [foot, top] = LettersFootAndTop(layout);
        EXPECT_GE(foot, -0.02f * layout.fontSize) << each.text << " at " << layout.fontSize;
        EXPECT_LE(top, each.box.y + 0.02f * layout.fontSize) << each.text << " at " << layout.fontSize;
        // As the layout itself tells.
        const auto [toldFoot, toldTop] = TextLayout::LettersFootAndTop(shaped, each.format, each.box, layout);
        EXPECT_NEAR(toldFoot, foot, 0.01f * layout.fontSize) << each.text;
        EXPECT_NEAR(toldTop, top, 0.01f * layout.fontSize) << each.text;
    }

    // Two lines of low letters, whose lines' room sticks out of the box.
    const ShapedText low = Shape("mmmm mmmm");
    const TextLayout roomy = TextLayout::Build(low, {.fontSize = 40}, {low.BreakLines(5).at(0).width * 40, 88});
    EXPECT_EQ(roomy.fontSize, 40);
    EXPECT_EQ(roomy.lineCount, 2);
    EXPECT_GT(roomy.size.y, 88);
    // One line keeps its size though its tails reach out of a box as high as its font.
    for (const Alignment alignment : {Alignment::Center, Alignment::Top, Alignment::Bottom}) {
        EXPECT_EQ(TextLayout::Build(Shape("Jumpy gig"), {.fontSize = 40, .alignment = alignment}, {400, 40}).fontSize,
                  40);
    }
}

TEST(TextLayout, SurvivesWhatPlayersMayType) {
    for (const std::string& text :
         {std::string("\xff\xc3"), std::string("a\0b\r\n\x1c", 6), std::string("\u0301\u2029x \u202e  ")}) {
        EXPECT_GT(TextLayout::Build(Shape(text), {}, {1, 1}).lineCount, 0);
    }
}

TEST(DistanceField, MeasuresFromTheEdgeOfTheShape) {
    constexpr int kSide = 24;
    std::vector<uint8_t> square(kSide * kSide);
    for (int y = 6; y < 18; ++y)
        std::fill_n(&square[y * kSide + 6], 12, 255);
    const std::vector<uint8_t> field = MakeDistanceField(square, kSide, kSide, 5);
    EXPECT_NEAR(field[12 * kSide + 3], 128 - 2.5 * 25.5, 2);
    EXPECT_NEAR(field[12 * kSide + 7], 128 + 1.5 * 25.5, 2);
    EXPECT_EQ(field[0], 0);
}

} // namespace
} // namespace engine
