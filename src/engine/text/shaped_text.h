#pragma once

#include "engine/math/vector.h"
#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

#include <limits>
#include <optional>

namespace engine {

// A glyph on its line. Lengths are in ems.
struct PlacedGlyph {
    FontId font = FontId::Main;
    uint32_t index = 0;   // in the font
    size_t character = 0; // in the text without its tags
    Vector2 offset{0};    // from the left end of the line's baseline
    float advance = 0;
};

// The characters from `begin` up to `end`, without the blanks at which the line was broken.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0; // in ems
    bool rightToLeft = false;
    bool splitsWord = false; // it ends inside a word that was too long for any line
};

// How far the letters of a line reach above and below its baseline, by their outlines, in ems.
struct LineInk {
    float above = 0;
    float below = 0;
};

// A text with fonts chosen, glyphs shaped and break opportunities found. All of that is independent
// of the font size, so trying another size or width costs only a walk over the advances.
class ShapedText {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    ShapedText() = default;
    // `font` is used for every character that it has.
    ShapedText(RichText text, std::string_view language, FontId font = FontId::Main);

    const RichText& Source() const { return m_text; }

    // Breaks at every line feed, and wherever a line would grow wider than `maxWidth` ems.
    std::vector<TextLine> BreakLines(float maxWidth) const;
    // The line's glyphs from left to right.
    std::vector<PlacedGlyph> Glyphs(const TextLine& line) const;
    // How far its letters reach; nothing for a line of blanks.
    LineInk InkOf(const TextLine& line) const;

private:
    enum class Boundary : uint8_t { None, Character, Word };

    struct Paragraph {
        TextLine whole;
        std::vector<PlacedGlyph> glyphs;
        // For a paragraph shaped in one piece from the left, in one font and script, each glyph's offset as the
        // shaper gave it and whether a line may begin at its cluster with the glyphs that it has here: a line of
        // such a paragraph then takes its glyphs from the paragraph's instead of being shaped afresh.
        bool inOnePiece = false;
        uint32_t script = 0;
        std::vector<std::pair<int32_t, int32_t>> shaperOffsets;
        std::vector<bool> safeToBreak;
    };

    void ChooseFonts(FontId preferred);
    void AddParagraph(size_t begin, size_t end);
    void FindBoundaries() const;
    TextLine NextLine(const TextLine& rest, float maxWidth) const;
    void KeepTwoLettersOnTheLastLine(std::vector<TextLine>& lines, size_t paragraphStart, float maxWidth) const;
    // `paragraph`, when given, keeps what a line of it needs to take its glyphs from them.
    std::vector<PlacedGlyph> Shape(const TextLine& line, Paragraph* paragraph = nullptr) const;
    // The glyphs of a line within the paragraph as shaping the line alone would give them; nothing when only shaping
    // it can tell.
    std::optional<std::vector<PlacedGlyph>> GlyphsWithin(const Paragraph& paragraph, const TextLine& line) const;

    RichText m_text;
    std::string m_language;
    std::vector<Paragraph> m_paragraphs;
    // For each character:
    std::vector<FontId> m_fonts;
    std::vector<float> m_advances;
    mutable std::vector<Boundary> m_boundaries; // before it; found when a line first overflows
    mutable std::vector<LineInk> m_ink;         // measured when first asked for
};

} // namespace engine
