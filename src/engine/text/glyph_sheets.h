#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"

#include <span>
#include <utility>

namespace engine {

// One glyph as a distance field, which serves for every size and for outlines too.
struct GlyphImage {
    std::shared_ptr<Texture> sheet; // null for a blank
    PixelRect area;
    Rect ems; // what the area covers, around the glyph's origin
};

// Rasterises glyphs when they are first drawn, and packs them into sheets.
class GlyphSheets {
public:
    // Valid until the next call.
    static const GlyphImage& Find(FontId font, uint32_t index);
    // Makes those of these glyphs that are not made yet, several at a time, for a text about to be drawn. A frame
    // makes at most a share of new glyphs: what is past it waits, and this gives false until all of them are made,
    // for the text to keep what it showed and ask again in the next frame. An `urgent` text, which shows nothing
    // meanwhile, has a few of them made at once.
    static bool Prepare(std::span<const std::pair<FontId, uint32_t>> glyphs, bool urgent = false);
    // Starts making those of these glyphs that are not made yet, on the threads that make glyphs, for texts about to
    // be shown: they are packed a few frames later, whether or not anything asks for them by then. Without those
    // threads it does nothing, as the game's thread would make them itself.
    static void MakeAhead(std::span<const std::pair<FontId, uint32_t>> glyphs);
    // Starts opening the fonts, making the first sheet and starting the threads that make glyphs, all on other
    // threads, for the first text that is drawn.
    static void ReadyAhead();
    // The field's value at this many ems outside a glyph, as far as the field reaches.
    static float EdgeAt(float ems);
};

} // namespace engine
