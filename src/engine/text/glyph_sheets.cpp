#include "engine/text/glyph_sheets.h"

#include "engine/text/distance_field.h"

#include <ft2build.h>
#include <map>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

constexpr int kSheetSize = 1024;
// Past this many the cache starts over. Labels keep the sheets that they show.
constexpr int kMaxSheets = 6;
constexpr float kPixelsPerEm = 52;
constexpr int kSpread = 9;
// The main typeface is a little slender for a storybook, so its strokes are thickened by this many ems.
constexpr float kMainFontExtraWeight = 0.028f;

// The glyph at the sheets' size; null when it cannot be drawn.
FT_GlyphSlot Rasterise(FontId font, uint32_t index) {
    FT_Face face = FontLibrary::Face(font);
    if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return nullptr;
    FT_Outline& outline = face->glyph->outline;
    const auto scale = static_cast<FT_Fixed>(kPixelsPerEm / FontLibrary::kEmPixels * 0x10000);
    const FT_Matrix shrink{scale, 0, 0, scale};
    FT_Outline_Transform(&outline, &shrink);
    if (font == FontId::Main) {
        const auto extra = static_cast<FT_Pos>(kMainFontExtraWeight * kPixelsPerEm * 64);
        FT_Outline_Embolden(&outline, extra);
        FT_Outline_Translate(&outline, -extra / 2, -extra / 2);
    }
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? face->glyph : nullptr;
}

std::vector<uint8_t> WithMargin(const FT_Bitmap& bitmap, int width, int height) {
    std::vector<uint8_t> coverage(static_cast<size_t>(width * height));
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage[(row + kSpread) * width + kSpread]);
    }
    return coverage;
}

class Cache {
public:
    const GlyphImage& Find(FontId font, uint32_t index) {
        if (const auto found = m_images.find({font, index}); found != m_images.end())
            return found->second;
        GlyphImage image = Make(font, index);
        return m_images[{font, index}] = std::move(image);
    }

private:
    GlyphImage Make(FontId font, uint32_t index) {
        const FT_GlyphSlot glyph = Rasterise(font, index);
        if (!glyph || glyph->bitmap.width == 0 || glyph->bitmap.rows == 0)
            return {};
        const int width = static_cast<int>(glyph->bitmap.width) + 2 * kSpread;
        const int height = static_cast<int>(glyph->bitmap.rows) + 2 * kSpread;
        const auto field = MakeDistanceField(WithMargin(glyph->bitmap, width, height), width, height, kSpread);
        const PixelRect area = Reserve(width, height);
        m_sheet->WriteAlpha(area, field.data(), width);

        const Vector2 corner(glyph->bitmap_left - kSpread, glyph->bitmap_top + kSpread - height);
        return {m_sheet, area,
                Rect::FromMinMax(corner / kPixelsPerEm, (corner + Vector2(width, height)) / kPixelsPerEm)};
    }

    // Fills the sheet shelf by shelf.
    PixelRect Reserve(int width, int height) {
        if (m_shelf.width + width > kSheetSize)
            m_shelf = {0, m_shelf.y + m_shelf.height, 0, 0};
        if (!m_sheet || m_shelf.y + height > kSheetSize)
            StartSheet();
        const PixelRect area{m_shelf.width, m_shelf.y, width, height};
        m_shelf.width += width + 1;
        m_shelf.height = std::max(m_shelf.height, height + 1);
        return area;
    }

    void StartSheet() {
        if (++m_sheetCount > kMaxSheets) {
            m_images.clear();
            m_sheetCount = 1;
        }
        m_sheet = Texture::Create(kSheetSize, kSheetSize);
        m_shelf = {};
    }

    std::map<std::pair<FontId, uint32_t>, GlyphImage> m_images;
    std::shared_ptr<Texture> m_sheet;
    PixelRect m_shelf; // the used part of the one being filled
    int m_sheetCount = 0;
};

} // namespace

const GlyphImage& GlyphSheets::Find(FontId font, uint32_t index) {
    static Cache cache;
    return cache.Find(font, index);
}

float GlyphSheets::EdgeAt(float ems) {
    return std::max(0.5f - 0.5f * ems * kPixelsPerEm / kSpread, 0.08f);
}

} // namespace engine
