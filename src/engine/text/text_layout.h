#pragma once

#include "engine/text/alignment.h"
#include "engine/text/shaped_text.h"

namespace engine {

// How a text is set into its box. Sizes are in the units of the box. A text of several lines that shrinks to fit keeps
// its letters, as high as they reach above and below their lines, within the box; the room of the lines around them
// may stick out, and a single line is held only to the room of its line.
struct TextFormat {
    float fontSize = 36;
    // Whether a text that is too large is set smaller, down to `minFontSize` (0 for two fifths of the size).
    bool shrinkToFit = true;
    float minFontSize = 0;
    bool wrap = true;
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;

    bool operator==(const TextFormat&) const = default;
};

// A text set into a box, with the origin at the box's lower-left corner.
struct TextLayout {
    float fontSize = 0; // after shrinking
    Vector2 size{0};
    int lineCount = 0;
    // In reading order, with `offset` and `advance` in the units of the box.
    std::vector<PlacedGlyph> glyphs;

    // A side of the box that is not positive sets no limit.
    static TextLayout Build(const ShapedText& text, const TextFormat& format, Vector2 box);
    // How low and how high over the foot of the box the letters of `layout`, made by `Build` from these, reach by
    // their outlines; nothing for a text of blanks.
    static std::pair<float, float> LettersFootAndTop(const ShapedText& text, const TextFormat& format, Vector2 box,
                                                     const TextLayout& layout);
    // The room that the text takes at its full size when it may be `maxWidth` wide.
    static Vector2 Measure(const ShapedText& text, const TextFormat& format, float maxWidth);
};

} // namespace engine
