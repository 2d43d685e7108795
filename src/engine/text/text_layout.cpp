#include "engine/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

// In ems. The baseline is placed so that capitals stand in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineDrop = 0.95f;
// The room above and below the letters of a block, which may stick out of a tight box.
constexpr float kLeading = 0.2f;
// No letter of the game's typefaces reaches this far past its line, Vietnamese marks and Arabic tails included.
constexpr float kFurthestReach = 0.5f;

constexpr float kDefaultShrinkLimit = 0.4f;
constexpr int kShrinkSteps = 8;

float Limit(float side) {
    return side > 0 ? side : ShapedText::kUnlimited;
}

std::vector<TextLine> LinesAt(const ShapedText& text, const TextFormat& format, float fontSize, float width) {
    return text.BreakLines(format.wrap ? Limit(width) / fontSize : ShapedText::kUnlimited);
}

Vector2 SizeInEms(const std::vector<TextLine>& lines, const TextFormat& format) {
    if (lines.empty()) {
        return {0, 0};
    }
    const float furtherLines = static_cast<float>(lines.size() - 1);
    return {std::ranges::max(lines, {}, &TextLine::width).width, kLineHeight * (1 + furtherLines * format.lineSpacing)};
}

// The height of the first line's baseline over the foot of the box, for a block `height` high.
float FirstBaseline(const TextFormat& format, float em, float height, float boxHeight) {
    return (boxHeight - height) * AlignmentPoint(format.alignment).y + height - kBaselineDrop * em;
}

// How low and how high over the foot of the box the letters of the lines reach, where the block stands in it.
std::pair<float, float> FootAndTop(const ShapedText& text, const std::vector<TextLine>& lines, const TextFormat& format,
                                   float em, float boxHeight) {
    float baseline = FirstBaseline(format, em, SizeInEms(lines, format).y * em, boxHeight);
    float foot = ShapedText::kUnlimited;
    float top = -ShapedText::kUnlimited;
    for (const TextLine& line : lines) {
        const LineInk ink = text.InkOf(line);
        if (ink.above != 0 || ink.below != 0) {
            top = std::max(top, baseline + ink.above * em);
            foot = std::min(foot, baseline - ink.below * em);
        }
        baseline -= kLineHeight * format.lineSpacing * em;
    }
    return foot <= top ? std::pair(foot, top) : std::pair(0.0f, 0.0f);
}

bool LettersFit(const ShapedText& text, const std::vector<TextLine>& lines, const TextFormat& format, float em,
                float boxHeight) {
    if (!(boxHeight > 0)) {
        return true;
    }
    // Where the block leaves room enough above and below it, its letters need not be measured.
    const float height = SizeInEms(lines, format).y * em;
    const float below = (boxHeight - height) * AlignmentPoint(format.alignment).y;
    if (below >= kFurthestReach * em && boxHeight - below - height >= kFurthestReach * em) {
        return true;
    }
    const auto [foot, top] = FootAndTop(text, lines, format, em, boxHeight);
    return foot >= -0.01f * em && top <= boxHeight + 0.01f * em;
}

bool Fits(const ShapedText& text, const TextFormat& format, float fontSize, Vector2 box) {
    const std::vector<TextLine> lines = LinesAt(text, format, fontSize, box.x);
    const Vector2 ems = SizeInEms(lines, format) - Vector2(0.01f, kLeading + 0.01f);
    // A block of several lines keeps its letters within the box, where its last line's tails would hang out of it; a
    // single line keeps to the room of its line, as every label is drawn, its tails falling into the margin about it.
    return ems.x * fontSize <= Limit(box.x) && ems.y * fontSize <= Limit(box.y) &&
           std::ranges::none_of(lines, &TextLine::splitsWord) &&
           (lines.size() < 2 || LettersFit(text, lines, format, fontSize, box.y));
}

float FittingFontSize(const ShapedText& text, const TextFormat& format, Vector2 box) {
    float tooLarge = format.fontSize;
    if (!format.shrinkToFit || Fits(text, format, tooLarge, box)) {
        return tooLarge;
    }
    float best = format.minFontSize > 0 ? std::min(format.minFontSize, tooLarge) : tooLarge * kDefaultShrinkLimit;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (best + tooLarge) / 2;
        (Fits(text, format, middle, box) ? best : tooLarge) = middle;
    }
    return best;
}

} // namespace

TextLayout TextLayout::Build(const ShapedText& text, const TextFormat& format, Vector2 box) {
    TextLayout layout;
    if (format.fontSize <= 0) {
        return layout;
    }
    const float em = layout.fontSize = FittingFontSize(text, format, box);
    const std::vector<TextLine> lines = LinesAt(text, format, em, box.x);
    layout.size = SizeInEms(lines, format) * em;
    layout.lineCount = static_cast<int>(lines.size());

    const Vector2 align = AlignmentPoint(format.alignment);
    const Vector2 corner = (box - layout.size) * align;
    float baseline = FirstBaseline(format, em, layout.size.y, box.y);
    for (const TextLine& line : lines) {
        // The block stays where the layout wants it; within it, right-to-left lines start at the right.
        const float side = line.rightToLeft && align.x == 0 ? 1 : align.x;
        const Vector2 start(corner.x + (layout.size.x - line.width * em) * side, baseline);
        for (PlacedGlyph glyph : text.Glyphs(line)) {
            glyph.offset = start + glyph.offset * em;
            glyph.advance *= em;
            layout.glyphs.push_back(glyph);
        }
        baseline -= kLineHeight * format.lineSpacing * em;
    }
    std::ranges::stable_sort(layout.glyphs, {}, &PlacedGlyph::character);
    return layout;
}

std::pair<float, float> TextLayout::LettersFootAndTop(const ShapedText& text, const TextFormat& format, Vector2 box,
                                                      const TextLayout& layout) {
    if (layout.fontSize <= 0) {
        return {0, 0};
    }
    return FootAndTop(text, LinesAt(text, format, layout.fontSize, box.x), format, layout.fontSize, box.y);
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float maxWidth) {
    if (format.fontSize <= 0) {
        return {0, 0};
    }
    return SizeInEms(LinesAt(text, format, format.fontSize, maxWidth), format) * format.fontSize;
}

} // namespace engine
