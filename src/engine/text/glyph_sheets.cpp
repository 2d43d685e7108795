#include "engine/text/glyph_sheets.h"

#include "engine/async/aside.h"
#include "engine/async/shared_work.h"
#include "engine/async/worker_thread.h"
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

// The glyph at the sheets' size, in the face's slot; null when it cannot be drawn.
FT_GlyphSlot Rasterise(FT_Face face, FontId font, uint32_t index) {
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

std::optional<Coverage> CoverageOf(FT_Face face, FontId font, uint32_t index) {
    const FT_GlyphSlot glyph = Rasterise(face, font, index);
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

using Key = std::pair<FontId, uint32_t>;

// A glyph made, before it is packed.
struct MadeGlyph {
    std::optional<Coverage> coverage;
    std::vector<uint8_t> field;
};

MadeGlyph Make(FT_Face face, const Key& key) {
    MadeGlyph made{.coverage = CoverageOf(face, key.first, key.second)};
    if (made.coverage)
        made.field = FieldOf(*made.coverage);
    return made;
}

// Lasting threads that make glyphs beside the game's thread, each with fonts of its own: the main one opened as it
// starts, and each other once a batch has had letters of it. The game's thread takes a share of each batch too.
class GlyphMakers {
public:
    static constexpr size_t kHelpers = 3;

    void Start() {
        if (m_started)
            return;
        m_started = true;
        for (size_t i = 0; i < kHelpers; ++i) {
            auto helper = std::make_unique<Helper>();
            try {
                (void)helper->thread.Run<void>([faces = helper->faces.get()] { faces->Face(FontId::Main); });
            } catch (const std::system_error&) {
                break; // with no more threads to be had, this one makes the rest
            }
            m_helpers.push_back(std::move(helper));
        }
    }

    // In the order of the keys.
    std::vector<MadeGlyph> MakeAll(std::span<const Key> keys) {
        Start();
        const auto batch = std::make_shared<Batch>(std::vector<Key>(keys.begin(), keys.end()));
        for (const std::unique_ptr<Helper>& helper : m_helpers) {
            try {
                (void)helper->thread.Run<void>([batch, faces = helper->faces.get()] {
                    // A helper takes letters while their fonts are open in its set, and leaves the rest to the others:
                    // opening a font, the ideographs' above all, would hold up the frame that waits for the letter.
                    // The font of the first letter it left is opened before the next batch.
                    const auto isOpen = [faces](const Key& key) { return faces->IsOpen(key.first); };
                    const auto make = [faces](const Key& key) { return Make(faces->Face(key.first), key); };
                    if (const std::optional<Key> left = batch->HelpWhile(isOpen, make))
                        faces->Face(left->first);
                });
            } catch (const std::system_error&) {
                // The thread is gone: the others and this one share its glyphs.
            }
        }
        return batch->Finish([](const Key& key) { return Make(FontLibrary::Face(key.first), key); });
    }

private:
    struct Helper {
        std::unique_ptr<FontFaces> faces = std::make_unique<FontFaces>(FontLibrary::Folder());
        WorkerThread thread; // after the fonts, so that it stops before they close
    };

    using Batch = SharedWork<Key, MadeGlyph>;

    bool m_started = false;
    std::vector<std::unique_ptr<Helper>> m_helpers;
};

class Cache {
public:
    const GlyphImage& Find(FontId font, uint32_t index) {
        if (const auto found = m_images.find({font, index}); found != m_images.end())
            return found->second;
        return Keep({font, index}, Make(FontLibrary::Face(font), {font, index}));
    }

    // The glyphs not made yet are made on several threads, and packed here in the order given, as one Find after
    // another would pack them.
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
        std::vector<MadeGlyph> made = m_makers.MakeAll(missing);
        for (size_t i = 0; i < missing.size(); ++i)
            Keep(missing[i], made[i]);
        return all;
    }

    // Starts the threads that make glyphs, which open the main font as they start.
    void StartMakers() { m_makers.Start(); }

private:
    // Fewer new glyphs than this are made one by one, as they are drawn.
    static constexpr size_t kFewGlyphs = 2;
    // About what a frame can make of them without being held up, also when the other threads are kept busy and the
    // game's thread makes most of them itself (an ideograph takes 0.1 to 0.3 ms): a change of language or a panel full
    // of words in a script not seen yet needs many more, which then come over a few frames.
    static constexpr size_t kGlyphsPerFrame = 16;

    const GlyphImage& Keep(const Key& key, const MadeGlyph& made) {
        GlyphImage image;
        if (const std::optional<Coverage>& coverage = made.coverage) {
            const PixelRect area = Reserve(coverage->width, coverage->height);
            m_sheet->WriteAlpha(area, made.field.data(), coverage->width);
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
        if (!m_next.valid())
            m_next = RunAside([] { return Texture::Create(kSheetSize, kSheetSize); });
    }

private:
    void MakeNextAheadOnceHalfFull() {
        if (m_sheet && m_shelf.y >= kSheetSize / 2)
            MakeNextAhead();
    }

    GlyphMakers m_makers;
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

void GlyphSheets::ReadyAhead() {
    FontLibrary::OpenAhead();
    TheCache().MakeNextAhead();
    TheCache().StartMakers();
}

float GlyphSheets::EdgeAt(float ems) {
    return std::max(0.5f - 0.5f * ems * kPixelsPerEm / kSpread, 0.08f);
}

} // namespace engine
