#include "engine/text/shaped_text.h"

#include <algorithm>
#include <hb-ft.h>
#include <hb.h>
#include <map>
#include <memory>
#include <numeric>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unordered_map>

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

// A skin tone after a hand or a face, which an emoji font of one colour draws as a swatch of its own beside it, shaped
// into the one cluster of the hand: the hand is drawn alone, as such a font can draw it. A tone after anything else
// keeps its cluster and its swatch.
bool IsToneOfItsCluster(hb_font_t* font, hb_codepoint_t glyph, char32_t clusterStart) {
    if (!u_hasBinaryProperty(static_cast<UChar32>(clusterStart), UCHAR_EMOJI_MODIFIER_BASE))
        return false;
    for (char32_t tone = U'\U0001F3FB'; tone <= U'\U0001F3FF'; ++tone) {
        hb_codepoint_t toneGlyph = 0;
        if (hb_font_get_nominal_glyph(font, tone, &toneGlyph) && toneGlyph == glyph)
            return true;
    }
    return false;
}

bool IsRightToLeftLetter(char32_t character) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

// A paragraph runs the way of its first letter outside isolated runs. In a language that reads from the right, one
// that holds a letter of such a script runs from the right even where it begins with a name in another script, as a
// player's name before the words of a chat line does.
bool IsRightToLeft(std::u32string_view paragraph, bool languageReadsFromTheRight) {
    if (languageReadsFromTheRight && std::ranges::any_of(paragraph, IsRightToLeftLetter)) {
        return true;
    }
    int isolated = 0;
    for (const char32_t character : paragraph) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        if (direction == U_LEFT_TO_RIGHT_ISOLATE || direction == U_RIGHT_TO_LEFT_ISOLATE ||
            direction == U_FIRST_STRONG_ISOLATE) {
            ++isolated;
        } else if (direction == U_POP_DIRECTIONAL_ISOLATE) {
            isolated = std::max(isolated - 1, 0);
        } else if (isolated == 0 && direction == U_LEFT_TO_RIGHT) {
            return false;
        } else if (isolated == 0 && IsRightToLeftLetter(character)) {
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

// The glyph that the face gives each character, as it first gave it: looking one up in the face's character map costs
// a search of its tables, and a label's letters are looked up again for every text that is shaped.
using NominalGlyphs = std::unordered_map<hb_codepoint_t, std::pair<hb_bool_t, hb_codepoint_t>>;

hb_bool_t KnownNominalGlyph(hb_font_t* font, void* known, hb_codepoint_t character, hb_codepoint_t* glyph,
                            void* /*unused*/) {
    auto& glyphs = *static_cast<NominalGlyphs*>(known);
    auto found = glyphs.find(character);
    if (found == glyphs.end()) {
        hb_codepoint_t looked = 0;
        const hb_bool_t has = hb_font_get_nominal_glyph(hb_font_get_parent(font), character, &looked);
        found = glyphs.emplace(character, std::pair(has, looked)).first;
    }
    *glyph = found->second.second;
    return found->second.first;
}

hb_font_funcs_t* KnownGlyphFuncs() {
    static hb_font_funcs_t* const funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(made, &KnownNominalGlyph, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

// A font for shaping, made once for each face: making one reads the face's layout tables, which costs far more than
// shaping a label with it. It asks the face for each character's glyph once; all else it asks of the face as it goes,
// at the same scale, so that it shapes as the face alone would.
hb_font_t* ShapingFont(FontId font) {
    using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;
    static std::map<FontId, Font> fonts;
    auto found = fonts.find(font);
    if (found == fonts.end()) {
        const Font face(hb_ft_font_create_referenced(FontLibrary::Face(font)), &hb_font_destroy);
        hb_ft_font_set_load_flags(face.get(), FT_LOAD_NO_HINTING);
        hb_font_t* made = hb_font_create_sub_font(face.get());
        hb_font_set_funcs(made, KnownGlyphFuncs(), new NominalGlyphs,
                          [](void* known) { delete static_cast<NominalGlyphs*>(known); });
        found = fonts.emplace(font, Font(made, &hb_font_destroy)).first;
    }
    return found->second.get();
}

// Where a glyph stands on its line from what the shaper gave for it: the one way in which a line's glyphs are placed,
// shaped afresh or taken from their paragraph's.
PlacedGlyph Placed(FontId font, uint32_t index, size_t character, float pen, std::pair<int32_t, int32_t> offset,
                   float advance) {
    return {.font = font,
            .index = index,
            .character = character,
            .offset = Vector2(pen, 0) + Vector2(offset.first, offset.second) / kUnitsPerEm,
            .advance = advance};
}

// How far a glyph's outline reaches above and below its origin, in ems. Measuring one loads its outline, so each is
// measured once.
LineInk InkOfGlyph(FontId font, uint32_t index) {
    static std::unordered_map<uint64_t, LineInk> measured;
    const uint64_t key = static_cast<uint64_t>(font) << 32 | index;
    auto found = measured.find(key);
    if (found == measured.end()) {
        hb_glyph_extents_t extents{};
        LineInk ink;
        if (hb_font_get_glyph_extents(ShapingFont(font), index, &extents) && extents.height != 0) {
            ink.above = static_cast<float>(extents.y_bearing) / kUnitsPerEm;
            ink.below = -static_cast<float>(extents.y_bearing + extents.height) / kUnitsPerEm;
        }
        found = measured.emplace(key, ink).first;
    }
    return found->second;
}

using Script = hb_script_t;

// The script of each character, where marks, digits and punctuation take that of the letters before them, or else of
// the first letters after them.
std::vector<Script> ScriptsOf(std::u32string_view characters) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<Script> scripts(characters.size(), HB_SCRIPT_COMMON);
    Script last = HB_SCRIPT_INVALID;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Script own = hb_unicode_script(unicode, characters[i]);
        const bool borrows = own == HB_SCRIPT_COMMON || own == HB_SCRIPT_INHERITED || own == HB_SCRIPT_UNKNOWN;
        if (!borrows) {
            if (last == HB_SCRIPT_INVALID) {
                std::fill_n(scripts.begin(), i, own);
            }
            last = own;
        }
        scripts[i] = borrows && last != HB_SCRIPT_INVALID ? last : own;
    }
    return scripts;
}

// A run of characters of one direction, from `begin` up to `end` of the line.
struct DirectionRun {
    size_t begin = 0;
    size_t end = 0;
    bool rightToLeft = false;
};

bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

// What the bidirectional ordering is given in place of the characters of a count such as "3 / 10" or a pair such as
// an isle's "1 - 2", where those differ. The algorithm keeps "3/10" in its order within words that read from the
// right, but blanks part it into two numbers that it sets the other way round, which reads as "10 / 3"; a dash after
// such words parts "1-2" so even without blanks, since their digits count as Arabic ones there, which only a stroke
// joins. Ordered as a stroke without blanks, each pair reads from its left, as the same pair standing alone does.
std::u32string ForOrdering(std::u32string_view characters) {
    std::u32string ordered(characters);
    const auto blanksFrom = [&](size_t i) {
        while (i < characters.size() && characters[i] == U' ')
            ++i;
        return i;
    };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        if (!IsDigit(characters[i]) || IsDigit(characters[i + 1]))
            continue;
        const size_t stroke = blanksFrom(i + 1);
        const bool joins = stroke < characters.size() && (characters[stroke] == U'/' || characters[stroke] == U'-');
        const size_t next = joins ? blanksFrom(stroke + 1) : 0;
        if (next == 0 || next >= characters.size() || !IsDigit(characters[next]))
            continue;
        for (size_t blank = i + 1; blank < next; ++blank) {
            // A zero-width space is a boundary neutral, which the algorithm passes over.
            if (characters[blank] == U' ')
                ordered[blank] = U'\u200b';
        }
        ordered[stroke] = U'/';
    }
    return ordered;
}

// The line's runs in the order in which they stand from left to right, by the bidirectional algorithm.
std::vector<DirectionRun> DirectionRuns(std::u32string_view characters, bool rightToLeft) {
    const bool anyRightToLeft = std::ranges::any_of(characters, [](char32_t character) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
               direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
               direction == U_RIGHT_TO_LEFT_ISOLATE;
    });
    if (!rightToLeft && !anyRightToLeft) {
        return {{0, characters.size(), false}};
    }
    icu::UnicodeString utf16;
    std::vector<size_t> characterAt; // for each UTF-16 unit
    const std::u32string ordered = ForOrdering(characters);
    for (size_t i = 0; i < characters.size(); ++i) {
        utf16.append(static_cast<UChar32>(ordered[i]));
        characterAt.resize(static_cast<size_t>(utf16.length()), i);
    }
    characterAt.push_back(characters.size());

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    ubidi_setPara(bidi.get(), utf16.getBuffer(), utf16.length(), rightToLeft ? 1 : 0, nullptr, &status);
    const int32_t count = ubidi_countRuns(bidi.get(), &status);
    if (U_FAILURE(status)) {
        return {{0, characters.size(), rightToLeft}};
    }
    std::vector<DirectionRun> runs;
    for (int32_t run = 0; run < count; ++run) {
        int32_t start = 0;
        int32_t units = 0;
        const UBiDiDirection direction = ubidi_getVisualRun(bidi.get(), run, &start, &units);
        runs.push_back({characterAt[static_cast<size_t>(start)], characterAt[static_cast<size_t>(start + units)],
                        direction == UBIDI_RTL});
    }
    return runs;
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
    paragraph.whole.rightToLeft = IsRightToLeft(std::u32string_view(m_text.characters).substr(begin, end - begin),
                                                icu::Locale(m_language.c_str()).isRightToLeft());
    paragraph.glyphs = Shape(paragraph.whole, &paragraph);
    for (const PlacedGlyph& glyph : paragraph.glyphs) {
        m_advances.at(glyph.character) += glyph.advance;
        paragraph.whole.width += glyph.advance;
    }
    m_paragraphs.push_back(std::move(paragraph));
}

std::vector<PlacedGlyph> ShapedText::Shape(const TextLine& line, Paragraph* paragraph) const {
    const size_t length = line.end - line.begin;
    if (length == 0 || !FontLibrary::Face(FontId::Main)) {
        return {};
    }
    const std::u32string_view text = m_text.characters;
    const std::vector<Script> scripts = ScriptsOf(text.substr(line.begin, length));
    const hb_language_t language = hb_language_from_string(m_language.c_str(), -1);
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);

    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    // Each run of one direction, in visual order, is shaped a piece at a time wherever the font or the script changes;
    // the pieces of a right-to-left run stand from right to left.
    const std::vector<DirectionRun> runs = DirectionRuns(text.substr(line.begin, length), line.rightToLeft);
    for (const DirectionRun& run : runs) {
        std::vector<std::pair<size_t, size_t>> pieces;
        for (size_t begin = run.begin; begin < run.end;) {
            size_t end = begin + 1;
            while (end < run.end && m_fonts[line.begin + end] == m_fonts[line.begin + begin] &&
                   scripts[end] == scripts[begin]) {
                ++end;
            }
            pieces.emplace_back(begin, end);
            begin = end;
        }
        if (run.rightToLeft) {
            std::ranges::reverse(pieces);
        }
        if (paragraph) {
            paragraph->inOnePiece = runs.size() == 1 && !run.rightToLeft && pieces.size() == 1 &&
                                    m_fonts[line.begin] != FontId::Pictographs;
            paragraph->script = static_cast<uint32_t>(scripts.front());
        }
        for (const auto& [begin, end] : pieces) {
            const FontId font = m_fonts[line.begin + begin];
            hb_buffer_clear_contents(buffer.get());
            // The whole line is the context, so that letters join across a change of font.
            hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data() + line.begin),
                                static_cast<int>(length), static_cast<unsigned>(begin), static_cast<int>(end - begin));
            hb_buffer_set_direction(buffer.get(), run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer.get(), scripts[begin]);
            hb_buffer_set_language(buffer.get(), language);
            hb_shape(ShapingFont(font), buffer.get(), nullptr, 0);

            unsigned count = 0;
            const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
            for (unsigned i = 0; i < count; ++i) {
                const size_t character = line.begin + infos[i].cluster;
                if (font == FontId::Pictographs &&
                    IsToneOfItsCluster(ShapingFont(font), infos[i].codepoint, text[character]))
                    continue;
                const hb_glyph_position_t& at = positions[i];
                const std::pair offset(at.x_offset, at.y_offset);
                glyphs.push_back(Placed(font, infos[i].codepoint, character, pen, offset,
                                        static_cast<float>(at.x_advance) / kUnitsPerEm));
                pen += glyphs.back().advance;
                if (paragraph && paragraph->inOnePiece) {
                    paragraph->shaperOffsets.push_back(offset);
                    paragraph->safeToBreak.push_back(
                        (hb_glyph_info_get_glyph_flags(&infos[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) == 0);
                }
            }
        }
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

// A paragraph that breaks between letters, as Chinese and Japanese do, leaves at least two of them on its last line,
// where a break by width alone could leave one with its stop, as in "う。", standing alone under a full line.
void ShapedText::KeepTwoLettersOnTheLastLine(std::vector<TextLine>& lines, size_t paragraphStart,
                                             float maxWidth) const {
    if (lines.size() < paragraphStart + 2)
        return;
    TextLine& before = lines[lines.size() - 2];
    TextLine& last = lines.back();
    const std::u32string& characters = m_text.characters;
    const bool betweenLetters = before.end == last.begin && !IsBlank(characters[last.begin - 1]);
    const auto letters = std::count_if(characters.begin() + static_cast<std::ptrdiff_t>(last.begin),
                                       characters.begin() + static_cast<std::ptrdiff_t>(last.end),
                                       [](char32_t c) { return !IsBlank(c) && !u_ispunct(static_cast<UChar32>(c)); });
    if (!betweenLetters || letters >= 2)
        return;
    size_t at = last.begin - 1;
    while (at > before.begin && m_boundaries[at] != Boundary::Word)
        --at;
    const auto width = [this](size_t begin, size_t end) {
        return std::accumulate(m_advances.data() + begin, m_advances.data() + end, 0.0f);
    };
    if (at == before.begin || width(at, last.end) > maxWidth + kWidthTolerance)
        return;
    before.end = last.begin = at;
    while (before.end > before.begin && IsBlank(characters[before.end - 1]))
        --before.end;
    before.width = width(before.begin, before.end);
    last.width = width(last.begin, last.end);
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
        const size_t paragraphStart = lines.size();
        for (TextLine rest = paragraph.whole; rest.begin < rest.end;) {
            TextLine line = NextLine(rest, maxWidth);
            rest.begin = line.end;
            while (line.end > line.begin && IsBlank(m_text.characters[line.end - 1])) {
                --line.end;
            }
            line.width = std::accumulate(m_advances.data() + line.begin, m_advances.data() + line.end, 0.0f);
            lines.push_back(line);
        }
        KeepTwoLettersOnTheLastLine(lines, paragraphStart, maxWidth);
    }
    return lines;
}

LineInk ShapedText::InkOf(const TextLine& line) const {
    if (m_ink.empty() && !m_text.characters.empty()) {
        // Each character reaches as far as the glyphs shaped for it, raised or lowered as they are placed.
        m_ink.assign(m_text.characters.size(), {-ShapedText::kUnlimited, -ShapedText::kUnlimited});
        for (const Paragraph& paragraph : m_paragraphs) {
            for (const PlacedGlyph& glyph : paragraph.glyphs) {
                const LineInk own = InkOfGlyph(glyph.font, glyph.index);
                if (own.above == 0 && own.below == 0)
                    continue; // a blank
                LineInk& ink = m_ink[glyph.character];
                ink.above = std::max(ink.above, own.above + glyph.offset.y);
                ink.below = std::max(ink.below, own.below - glyph.offset.y);
            }
        }
    }
    LineInk reach{-ShapedText::kUnlimited, -ShapedText::kUnlimited};
    for (size_t i = line.begin; i < line.end; ++i) {
        reach.above = std::max(reach.above, m_ink[i].above);
        reach.below = std::max(reach.below, m_ink[i].below);
    }
    return reach.above > -ShapedText::kUnlimited ? reach : LineInk{};
}

// The shaper tells of each glyph whether the text may be cut at its cluster and each side shaped alone to the very same
// glyphs. A line of a paragraph shaped in one piece whose two ends are such cuts, in the paragraph's one script, has
// the paragraph's glyphs between them, placed from the line's start.
std::optional<std::vector<PlacedGlyph>> ShapedText::GlyphsWithin(const Paragraph& paragraph,
                                                                 const TextLine& line) const {
    if (!paragraph.inOnePiece || line.rightToLeft || line.begin >= line.end ||
        paragraph.safeToBreak.size() != paragraph.glyphs.size())
        return std::nullopt;
    const std::u32string_view text = m_text.characters;
    if (!std::ranges::all_of(ScriptsOf(text.substr(line.begin, line.end - line.begin)),
                             [&](Script script) { return static_cast<uint32_t>(script) == paragraph.script; }))
        return std::nullopt;
    const std::vector<PlacedGlyph>& all = paragraph.glyphs;
    const auto cutAt = [&](size_t character) -> std::optional<size_t> {
        const auto at = std::ranges::lower_bound(all, character, {}, &PlacedGlyph::character);
        const auto index = static_cast<size_t>(at - all.begin());
        if (index == all.size())
            return character == paragraph.whole.end ? std::optional(index) : std::nullopt;
        if (at->character != character || (index > 0 && !paragraph.safeToBreak[index]))
            return std::nullopt;
        return index;
    };
    const std::optional<size_t> first = cutAt(line.begin);
    const std::optional<size_t> last = first ? cutAt(line.end) : std::nullopt;
    if (!last)
        return std::nullopt;
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(*last - *first);
    float pen = 0;
    for (size_t i = *first; i < *last; ++i) {
        const PlacedGlyph& glyph = all[i];
        glyphs.push_back(
            Placed(glyph.font, glyph.index, glyph.character, pen, paragraph.shaperOffsets[i], glyph.advance));
        pen += glyph.advance;
    }
    return glyphs;
}

std::vector<PlacedGlyph> ShapedText::Glyphs(const TextLine& line) const {
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.whole.begin == line.begin && paragraph.whole.end == line.end) {
            return paragraph.glyphs;
        }
        if (paragraph.whole.begin <= line.begin && line.end <= paragraph.whole.end) {
            if (std::optional<std::vector<PlacedGlyph>> within = GlyphsWithin(paragraph, line))
                return *std::move(within);
            break;
        }
    }
    // Runs of mixed direction are ordered line by line, so a part of a paragraph is shaped afresh, as is one whose
    // glyphs change where it is cut.
    return Shape(line);
}

} // namespace engine
