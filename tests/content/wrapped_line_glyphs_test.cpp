// A line of a wrapped text takes its glyphs from its paragraph's where the shaper says that cutting there changes
// nothing: every wrapped line of the game's longer texts, in every language, has the very glyphs, at the very places,
// that shaping the line alone gives.

#include "engine/assets/content.h"
#include "engine/text/shaped_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unicode/uchar.h>

namespace {

using engine::PlacedGlyph, engine::RichText, engine::ShapedText, engine::TextLine;

// An empty view passes too, since none_of finds nothing in it, so the test has to ask for
// emptiness separately.
bool AllLeftToRight(std::u32string_view characters) {
    return std::ranges::none_of(characters, [](char32_t character) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
               direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
               direction == U_RIGHT_TO_LEFT_ISOLATE;
    });
}

// The line's characters shaped as a text of their own, placed as the line's.
std::vector<PlacedGlyph> ShapedAlone(const ShapedText& text, const TextLine& line, const std::string& language) {
    const std::u32string characters = text.Source().characters.substr(line.begin, line.end - line.begin);
    // The second member gets one empty optional per character to match the text's length. What the
    // source held there is not carried over, and Same does not look at it.
    const ShapedText alone(RichText{characters, std::vector<std::optional<uint32_t>>(characters.size())}, language);
    // With no width limit the text stays in its first line. Calling at(0) throws if there is no
    // line at all.
    std::vector<PlacedGlyph> glyphs = alone.Glyphs(alone.BreakLines(ShapedText::kUnlimited).at(0));
    // Shaped alone, characters count from zero. For a line that begins at 12, character 3 becomes
    // 15, the index its glyph has in the paragraph.
    for (PlacedGlyph& glyph : glyphs)
        glyph.character += line.begin;
    return glyphs;
}

// Offsets and advances are compared exactly, with no tolerance, and lists of different lengths are
// unequal.
bool Same(const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b) {
    return std::ranges::equal(a, b, [](const PlacedGlyph& x, const PlacedGlyph& y) {
        return x.font == y.font && x.index == y.index && x.character == y.character && x.offset == y.offset &&
               x.advance == y.advance;
    });
}

TEST(WrappedLines, HaveTheGlyphsOfTheLineShapedAlone) {
    const auto codes = nlohmann::json::parse(engine::content::ReadText("text/locales.json").value_or("[]"));
    ASSERT_FALSE(codes.empty());
    int compared = 0;
    for (const auto& entry : codes) {
        const std::string language = entry.get<std::string>();
        for (const char* file : {"garden_objects", "tutorials"}) {
            // Parsing without exceptions turns malformed text into a discarded value, which is no
            // object, so the assertion can name the language and file. A file that yields no text
            // counts as an empty object.
            const auto terms = nlohmann::json::parse(
                engine::content::ReadText("text/" + language + "/" + file + ".json").value_or("{}"), nullptr, false);
            ASSERT_TRUE(terms.is_object()) << language << " " << file;
            for (const auto& [term, value] : terms.items()) {
                if (!value.is_string())
                    continue;
                const ShapedText text(RichText::Parse(value.get<std::string>()), language);
                // The text is shaped once and broken at three widths, so the cuts fall in
                // different places.
                for (const float width : {3.5f, 6.0f, 9.5f}) {
                    for (const TextLine& line : text.BreakLines(width)) {
                        const std::u32string_view characters =
                            std::u32string_view(text.Source().characters).substr(line.begin, line.end - line.begin);
                        if (line.rightToLeft || characters.empty() || !AllLeftToRight(characters))
                            continue;
                        EXPECT_TRUE(Same(text.Glyphs(line), ShapedAlone(text, line, language)))
                            << language << " " << term << " at " << width << " ems, from " << line.begin;
                        ++compared;
                    }
                }
            }
        }
    }
    // Skipped lines and empty files pass silently, so this count shows that the loops really
    // compared something.
    EXPECT_GT(compared, 10000);
}

} // namespace
