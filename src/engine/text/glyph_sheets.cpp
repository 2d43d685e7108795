#include "engine/text/glyph_sheets.h"

#include "engine/scene/game_time.h"
#include "engine/text/distance_field.h"

#include <ft2build.h>
#include <future>
#include <map>
#include <optional>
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

// A glyph's coverage with room around it for its field, and where it stands from its origin.
struct Coverage {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    Vector2 corner{0};
};

std::optional<Coverage> CoverageOf(FontId font, uint32_t index) {
    const FT_GlyphSlot glyph = Rasterise(font, index);
    if (!glyph || glyph->bitmap.width == 0 || glyph->bitmap.rows == 0)
        return std::nullopt;
    Coverage coverage;
    coverage.width = static_cast<int>(glyph->bitmap.width) + 2 * kSpread;
    coverage.height = static_cast<int>(glyph->bitmap.rows) + 2 * kSpread;
    coverage.pixels = WithMargin(glyph->bitmap, coverage.width, coverage.height);
    coverage.corner = Vector2(glyph->bitmap_left - kSpread, glyph->bitmap_top + kSpread - coverage.height);
    return coverage;
}

std::vector<uint8_t> FieldOf(const Coverage& coverage) {
    return MakeDistanceField(coverage.pixels, coverage.width, coverage.height, kSpread);
}

class Cache {
public:
    using Key = std::pair<FontId, uint32_t>;

    const GlyphImage& Find(FontId font, uint32_t index) {
        if (const auto found = m_images.find({font, index}); found != m_images.end())
            return found->second;
        const std::optional<Coverage> coverage = CoverageOf(font, index);
        return Keep({font, index}, coverage, coverage ? FieldOf(*coverage) : std::vector<uint8_t>());
    }

    // The glyphs not made yet are rasterised here, where the fonts are, and their fields, which take most of the
    // time, are made on several threads. They are packed in the order given, as one Find after another would.
    bool Prepare(std::span<const Key> keys) {
        std::vector<Key> missing;
        for (const Key& key : keys) {
            if (!m_images.contains(key) && std::ranges::find(missing, key) == missing.end())
                missing.push_back(key);
        }
        if (missing.empty())
            return true;
        if (std::exchange(m_frame, Time::Frame()) != Time::Frame())
            m_madeThisFrame = 0;
        const size_t room = kGlyphsPerFrame - std::min(m_madeThisFrame, kGlyphsPerFrame);
        const bool all = missing.size() <= room;
        missing.resize(std::min(missing.size(), room));
        m_madeThisFrame += missing.size();
        if (missing.size() < kFewGlyphs) {
            for (const auto& [font, index] : missing)
                Find(font, index);
            return all;
        }
        std::vector<std::optional<Coverage>> coverages;
        for (const auto& [font, index] : missing)
            coverages.push_back(CoverageOf(font, index));
        std::vector<std::vector<uint8_t>> fields(missing.size());
        const auto makeEvery = [&](size_t first, size_t step) {
            for (size_t i = first; i < fields.size(); i += step) {
                if (coverages[i])
                    fields[i] = FieldOf(*coverages[i]);
            }
        };
        const size_t threads = std::min<size_t>(kMostThreads, missing.size() / kFewGlyphs + 1);
        std::vector<std::future<void>> helpers;
        for (size_t thread = 1; thread < threads; ++thread) {
            try {
                helpers.push_back(std::async(std::launch::async, makeEvery, thread, threads));
            } catch (const std::system_error&) {
                // No thread could be had: the fields are made below, on this one.
                helpers.push_back(std::async(std::launch::deferred, makeEvery, thread, threads));
            }
        }
        makeEvery(0, threads);
        for (std::future<void>& helper : helpers)
            helper.get();
        for (size_t i = 0; i < missing.size(); ++i)
            Keep(missing[i], coverages[i], std::move(fields[i]));
        return all;
    }

private:
    // Fewer new glyphs than this are made one by one, as they are drawn.
    static constexpr size_t kFewGlyphs = 2;
    static constexpr size_t kMostThreads = 4;
    // About what a frame can make of them without being held up: a change of language or a panel full of words in a
    // script not seen yet needs many more, which then come over a few frames.
    static constexpr size_t kGlyphsPerFrame = 32;

    const GlyphImage& Keep(const Key& key, const std::optional<Coverage>& coverage, std::vector<uint8_t> field) {
        GlyphImage image;
        if (coverage) {
            const PixelRect area = Reserve(coverage->width, coverage->height);
            m_sheet->WriteAlpha(area, field.data(), coverage->width);
            image = {m_sheet, area,
                     Rect::FromMinMax(coverage->corner / kPixelsPerEm,
                                      (coverage->corner + Vector2(coverage->width, coverage->height)) / kPixelsPerEm)};
        }
        return m_images[key] = std::move(image);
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
        MakeNextAheadOnceHalfFull();
        return area;
    }

    void StartSheet() {
        if (++m_sheetCount > kMaxSheets) {
            m_images.clear();
            m_sheetCount = 1;
        }
        m_sheet = m_next.valid() ? m_next.get() : Texture::Create(kSheetSize, kSheetSize);
        m_shelf = {};
    }

public:
    // A sheet's pixels are megabytes to clear: the next is made on another thread while this one is half empty.
    void MakeNextAhead() {
        if (m_next.valid())
            return;
        try {
            m_next = std::async(std::launch::async, [] { return Texture::Create(kSheetSize, kSheetSize); });
        } catch (const std::system_error&) {
            // With no thread to be had, the sheet is made when it is needed.
        }
    }

private:
    void MakeNextAheadOnceHalfFull() {
        if (m_sheet && m_shelf.y >= kSheetSize / 2)
            MakeNextAhead();
    }

    std::future<std::shared_ptr<Texture>> m_next;
    std::map<Key, GlyphImage> m_images;
    int64_t m_frame = -1;
    size_t m_madeThisFrame = 0; // in m_frame
    std::shared_ptr<Texture> m_sheet;
    PixelRect m_shelf; // the used part of the one being filled
    int m_sheetCount = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

} // namespace

const GlyphImage& GlyphSheets::Find(FontId font, uint32_t index) {
    return TheCache().Find(font, index);
}

bool GlyphSheets::Prepare(std::span<const std::pair<FontId, uint32_t>> glyphs) {
    return TheCache().Prepare(glyphs);
}

void GlyphSheets::MakeFirstSheetAhead() {
    TheCache().MakeNextAhead();
}

float GlyphSheets::EdgeAt(float ems) {
    return std::max(0.5f - 0.5f * ems * kPixelsPerEm / kSpread, 0.08f);
}

} // namespace engine
