#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <raqm.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr float kUnitsPerEm = FontLibrary::kEmPixels * 64.0f; // positions come in 26.6 pixels
constexpr float kWidthTolerance = 1e-3f;

bool IsBlank(char32_t character) {
    return u_isWhitespace(static_cast<UChar32>(character));
}

// Marks and joiners are shaped with the letter before them, so they have to share its font.
bool ClingsToPrevious(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

// A paragraph runs the way of its first letter.
bool IsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        if (direction == U_LEFT_TO_RIGHT) {
            return false;
        }
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) {
            return true;
        }
    }
    return false;
}

using IteratorFactory = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

std::unique_ptr<icu::BreakIterator> MakeIterator(IteratorFactory create) {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::BreakIterator>(create(icu::Locale::getRoot(), status));
}

bool IsHangul(char32_t character) {
    return character >= 0xac00 && character <= 0xd7a3;
}

} // namespace

ShapedText::ShapedText(RichText text, std::string_view language, FontId font)
    : m_text(std::move(text)), m_language(language) {
    std::u32string& characters = m_text.characters;
    if (characters.empty()) {
        return;
    }
    // Control characters have no glyphs, and would end the paragraph for the bidirectional ordering.
    for (char32_t& character : characters) {
        if (character != U'\n' && (u_iscntrl(static_cast<UChar32>(character)) && !ClingsToPrevious(character))) {
            character = character == U'\t' ? U' ' : U'\u200b';
        }
    }
    ChooseFonts(font);
    m_advances.resize(characters.size());
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', begin), characters.size());
        AddParagraph(begin, end);
        begin = end + 1;
    }
}

void ShapedText::ChooseFonts(FontId preferred) {
    for (const char32_t character : m_text.characters) {
        const FontId previous = m_fonts.empty() ? FontId::Main : m_fonts.back();
        const bool invisible = character == U'\n' ||
                               u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        const bool keep = invisible || (ClingsToPrevious(character) && FontLibrary::HasCharacter(previous, character));
        if (keep)
            m_fonts.push_back(previous);
        else if (preferred != FontId::Main && FontLibrary::HasCharacter(preferred, character))
            m_fonts.push_back(preferred);
        else
            m_fonts.push_back(FontLibrary::FontFor(character, m_language));
    }
}

void ShapedText::AddParagraph(size_t begin, size_t end) {
    Paragraph paragraph;
    paragraph.whole.begin = begin;
    paragraph.whole.end = end;
    paragraph.whole.rightToLeft = IsRightToLeft(std::u32string_view(m_text.characters).substr(begin, end - begin));
    paragraph.glyphs = Shape(paragraph.whole);
    for (const PlacedGlyph& glyph : paragraph.glyphs) {
        m_advances.at(glyph.character) += glyph.advance;
        paragraph.whole.width += glyph.advance;
    }
    m_paragraphs.push_back(std::move(paragraph));
}

std::vector<PlacedGlyph> ShapedText::Shape(const TextLine& line) const {
    const size_t length = line.end - line.begin;
    if (length == 0 || !FontLibrary::Face(FontId::Main)) {
        return {};
    }
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    const std::u32string_view characters = std::u32string_view(m_text.characters).substr(line.begin, length);
    const std::vector<uint32_t> codes(characters.begin(), characters.end());
    raqm_set_text(shaper.get(), codes.data(), length);
    raqm_set_par_direction(shaper.get(), line.rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), m_language.c_str(), 0, length);
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    for (size_t i = 0; i < length; ++i) {
        raqm_set_freetype_face_range(shaper.get(), FontLibrary::Face(m_fonts[line.begin + i]), i, 1);
    }
    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    for (size_t i = 0; shaped && i < count; ++i) {
        const size_t character = line.begin + shaped[i].cluster;
        glyphs.push_back({.font = m_fonts.at(character),
                          .index = shaped[i].index,
                          .character = character,
                          .offset = Vector2(pen, 0) + Vector2(shaped[i].x_offset, shaped[i].y_offset) / kUnitsPerEm,
                          .advance = static_cast<float>(shaped[i].x_advance) / kUnitsPerEm});
        pen += glyphs.back().advance;
    }
    return glyphs;
}

void ShapedText::FindBoundaries() const {
    static const auto characterBreaks = MakeIterator(&icu::BreakIterator::createCharacterInstance);
    static const auto lineBreaks = MakeIterator(&icu::BreakIterator::createLineInstance);

    const std::u32string& characters = m_text.characters;
    icu::UnicodeString utf16;
    std::vector<size_t> characterAt; // for each UTF-16 unit
    for (size_t i = 0; i < characters.size(); ++i) {
        utf16.append(static_cast<UChar32>(characters[i]));
        characterAt.resize(static_cast<size_t>(utf16.length()), i);
    }

    m_boundaries.assign(characters.size(), Boundary::None);
    const auto mark = [&](icu::BreakIterator& breaks, Boundary kind) {
        breaks.setText(utf16);
        for (int32_t at = breaks.next(); at != icu::BreakIterator::DONE && at < utf16.length(); at = breaks.next()) {
            const size_t i = characterAt[static_cast<size_t>(at)];
            // Korean is written with spaces, and reads better when its words stay whole.
            const bool insideKoreanWord = IsHangul(characters[i]) && !IsBlank(characters[i - 1]);
            m_boundaries[i] = insideKoreanWord ? Boundary::Character : kind;
        }
    };
    mark(*characterBreaks, Boundary::Character);
    mark(*lineBreaks, Boundary::Word);
}

// The longest start of `rest` that fits: whole words if there is room for one, and never nothing.
TextLine ShapedText::NextLine(const TextLine& rest, float maxWidth) const {
    size_t lastWord = 0;
    size_t lastCharacter = 0;
    float width = 0;
    TextLine line = rest;
    for (size_t i = rest.begin; i < rest.end; ++i) {
        if (i > rest.begin && m_boundaries[i] != Boundary::None) {
            lastCharacter = i;
            lastWord = m_boundaries[i] == Boundary::Word ? i : lastWord;
        }
        width += m_advances[i];
        if (width > maxWidth + kWidthTolerance && lastCharacter != 0 && !IsBlank(m_text.characters[i])) {
            line.splitsWord = lastWord == 0;
            line.end = line.splitsWord ? lastCharacter : lastWord;
            break;
        }
    }
    return line;
}

std::vector<TextLine> ShapedText::BreakLines(float maxWidth) const {
    std::vector<TextLine> lines;
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.whole.width <= maxWidth + kWidthTolerance || paragraph.glyphs.empty()) {
            lines.push_back(paragraph.whole);
            continue;
        }
        if (m_boundaries.empty()) {
            FindBoundaries();
        }
        for (TextLine rest = paragraph.whole; rest.begin < rest.end;) {
            TextLine line = NextLine(rest, maxWidth);
            rest.begin = line.end;
            while (line.end > line.begin && IsBlank(m_text.characters[line.end - 1])) {
                --line.end;
            }
            line.width = std::accumulate(m_advances.data() + line.begin, m_advances.data() + line.end, 0.0f);
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<PlacedGlyph> ShapedText::Glyphs(const TextLine& line) const {
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.whole.begin == line.begin && paragraph.whole.end == line.end) {
            return paragraph.glyphs;
        }
    }
    // Runs of mixed direction are ordered line by line, so a part of a paragraph is shaped afresh.
    return Shape(line);
}

} // namespace engine
