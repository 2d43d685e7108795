#include "engine/text/glyph_sheets.h"

#include "engine/async/aside.h"
#include "engine/async/shared_work.h"
#include "engine/async/waits.h"
#include "engine/async/worker_thread.h"
#include "engine/render/atlas.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/text/distance_field.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <ft2build.h>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace engine {
namespace {

// A sheet takes its whole room in the atlas, and its pixels here, from its first glyph on, so sheets are small and
// made as they fill: the texts of a screen take one or two.
constexpr int kSheetSize = 512;
// Past this many the cache starts over. Labels keep the sheets that they show.
constexpr int kMaxSheets = 24;
// The share of a sheet's height filled from which the next is made ahead.
constexpr float kNextAheadFrom = 0.75f;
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

// In the form in which the sheet stores it, so that packing it only copies its rows.
std::vector<uint8_t> FieldOf(const Coverage& coverage) {
    return Texture::StoredWhite(MakeDistanceField(coverage.pixels, coverage.width, coverage.height, kSpread));
}

using Key = std::pair<FontId, uint32_t>;

// Whether glyphs made ahead are still to be taken, which each frame then does.
bool& AheadOnTheWay() {
    static bool onTheWay = false;
    return onTheWay;
}

// A glyph made, before it is packed.
struct MadeGlyph {
    std::optional<Coverage> coverage;
    std::vector<uint8_t> field; // as the sheet stores it
};

MadeGlyph Make(FT_Face face, const Key& key) {
    MadeGlyph made{.coverage = CoverageOf(face, key.first, key.second)};
    if (made.coverage)
        made.field = FieldOf(*made.coverage);
    return made;
}

// Lasting threads that make glyphs beside the game's thread, each with fonts of its own: the main one opened as it
// starts, and each other as a batch first has letters of it. A batch is handed to them in one frame and taken in a
// later one. They make all of it between them, so that the game's thread only packs what they made: it makes a batch
// itself only where no thread could be had to give it to.
class GlyphMakers {
public:
    static constexpr size_t kHelpers = 3;
    static constexpr const char* kBeingMade = "glyphs being made";
    using Batch = SharedWork<Key, MadeGlyph>;

    struct Handed {
        std::shared_ptr<Batch> batch;
        bool helped = false; // whether any of the threads took it, and so all of it will be made
    };

    void Start() {
        if (m_started)
            return;
        m_started = true;
        for (size_t i = 0; i < kHelpers; ++i) {
            auto helper = std::make_unique<Helper>();
            try {
                (void)helper->thread.Run<void>([faces = helper->faces.get()] { faces->Face(FontId::Main); });
            } catch (const std::system_error&) {
                break; // with no more threads to be had, the game's thread makes the rest
            }
            m_helpers.push_back(std::move(helper));
        }
    }

    bool HasHelpers() {
        Start();
        return !m_helpers.empty();
    }

    // Starts making these glyphs, for `Finish` to take.
    Handed Begin(std::span<const Key> keys) {
        Start();
        Handed handed{std::make_shared<Batch>(std::vector<Key>(keys.begin(), keys.end()), "glyphs made")};
        for (const std::unique_ptr<Helper>& helper : m_helpers) {
            try {
                (void)helper->thread.Run<void>([batch = handed.batch, faces = helper->faces.get()] {
                    // A helper takes letters while their fonts are open in its set, and opens the font of the first
                    // that it comes to otherwise before it takes more: opening one, the ideographs' above all, may
                    // take longer than the frame, and meanwhile the other helpers go on with the rest.
                    const auto isOpen = [faces](const Key& key) { return faces->IsOpen(key.first); };
                    const auto make = [faces](const Key& key) { return Make(faces->Face(key.first), key); };
                    while (const std::optional<Key> left = batch->HelpWhile(isOpen, make))
                        faces->Face(left->first);
                });
                handed.helped = true;
            } catch (const std::system_error&) {
                // The thread is gone: the others share its glyphs.
            }
        }
        return handed;
    }

    // In the order of the keys: what the threads made, waited for where they are not done; or, for a batch that none
    // took, made here.
    static std::vector<MadeGlyph> Finish(const Handed& handed) {
        if (handed.helped)
            return handed.batch->Await(kBeingMade);
        return handed.batch->Finish(kBeingMade, [](const Key& key) { return Make(FontLibrary::Face(key.first), key); });
    }

private:
    struct Helper {
        std::unique_ptr<FontFaces> faces = std::make_unique<FontFaces>(FontLibrary::Folder());
        WorkerThread thread; // after the fonts, so that it stops before they close
    };

    bool m_started = false;
    std::vector<std::unique_ptr<Helper>> m_helpers;
};

class Cache {
public:
    const GlyphImage& Find(FontId font, uint32_t index) {
        if (const auto found = m_images.find({font, index}); found != m_images.end())
            return found->second;
        if (m_begun.contains({font, index})) {
            // Wanted now: it and those begun before it are packed at once, in their order.
            TakeBegun(std::numeric_limits<int64_t>::max(), true);
            if (const auto found = m_images.find({font, index}); found != m_images.end())
                return found->second;
        }
        return Keep({font, index}, Make(FontLibrary::Face(font), {font, index}));
    }

    // The glyphs not made yet are made on the helpers' threads while this frame goes on, and packed at the next
    // frame's first call, or the one after for a font that they have not had before, in the order first asked for,
    // as one Find after another would pack them; their pixels are copied into their places beside that frame, and
    // they are shown from the first call of the frame after. Where the helpers or the copy are late and late results
    // are not waited for, the first later frame that finds them done takes them.
    bool Prepare(std::span<const Key> keys, bool urgent) {
        if (std::exchange(m_frame, Time::Frame()) != Time::Frame()) {
            m_madeThisFrame = m_madeAtOnceThisFrame = 0;
            TakeBegun(m_frame);
        }
        std::vector<Key> missing;
        bool waits = false; // for a glyph begun already
        for (const Key& key : keys) {
            if (m_images.contains(key) || std::ranges::find(missing, key) != missing.end())
                continue;
            if (m_begun.contains(key))
                waits = true;
            else
                missing.push_back(key);
        }
        if (missing.empty())
            return !waits;
        if (urgent && !waits && m_madeAtOnceThisFrame + missing.size() <= kMadeAtOnce) {
            m_madeAtOnceThisFrame += missing.size();
            for (const auto& [font, index] : missing)
                Find(font, index);
            return true;
        }
        const size_t perFrame = m_makers.HasHelpers() ? kGlyphsHelpedPerFrame : kGlyphsPerFrame;
        const size_t room = perFrame - std::min(m_madeThisFrame, perFrame);
        const bool all = missing.size() <= room && !waits;
        missing.resize(std::min(missing.size(), room));
        if (missing.empty())
            return false;
        const bool first = m_madeThisFrame == 0;
        m_madeThisFrame += missing.size();
        if (missing.size() < kFewGlyphs && first && m_batches.empty()) {
            for (const auto& [font, index] : missing)
                Find(font, index);
            return all;
        }
        // The helpers open a font as they first meet it, which may take them most of a frame.
        int64_t due = m_frame + 1;
        for (const Key& key : missing) {
            m_begun.insert(key);
            if (m_fontsGiven.insert(key.first).second)
                due = m_frame + 2;
        }
        m_batches.push_back({missing, m_makers.Begin(missing), due});
        return false;
    }

    // Hands the glyphs not made or begun yet to the helpers as one batch, due a few frames on: time enough for them
    // to make it, an ideograph's font opened first, before anything waits for it.
    void MakeAhead(std::span<const Key> keys) {
        if (!m_makers.HasHelpers())
            return;
        std::vector<Key> missing;
        for (const Key& key : keys) {
            if (!m_images.contains(key) && !m_begun.contains(key) && std::ranges::find(missing, key) == missing.end())
                missing.push_back(key);
        }
        if (missing.empty())
            return;
        int64_t due = Time::Frame() + kFramesAhead;
        for (const Key& key : missing) {
            m_begun.insert(key);
            if (m_fontsGiven.insert(key.first).second)
                due = Time::Frame() + kFramesAhead + 1;
        }
        m_batches.push_back({missing, m_makers.Begin(missing), due, true});
        AheadOnTheWay() = true;
    }

    // Each frame while glyphs made ahead are on their way, for no text may ask for glyphs meanwhile to take them.
    void TakeAhead() {
        if (std::exchange(m_frame, Time::Frame()) != Time::Frame()) {
            m_madeThisFrame = m_madeAtOnceThisFrame = 0;
            TakeBegun(m_frame);
        }
        AheadOnTheWay() = !m_batches.empty() || !m_writing.empty();
    }

    // Starts the threads that make glyphs, which open the main font as they start.
    void StartMakers() { m_makers.Start(); }

private:
    static constexpr const char* kBeingWritten = "glyphs being written into their sheets";
    // Fewer new glyphs than this, the first that a frame asks for, are made at once, as they are drawn.
    static constexpr size_t kFewGlyphs = 2;
    // And as many in a frame, for texts that would else show none of their words: those that a change of language
    // brings and nothing made ahead, as the numbers of a countdown in its words (an ideograph takes 0.1 to 0.3 ms).
    static constexpr size_t kMadeAtOnce = 8;
    // About what a frame can take of them without being held up where the game's thread makes them itself, with no
    // thread to be had for them (an ideograph takes 0.1 to 0.3 ms): a change of language or a panel full of words in a
    // script not seen yet needs many more, which then come over a few frames.
    static constexpr size_t kGlyphsPerFrame = 16;
    // And where the helpers make them, and the game's thread only packs them: as many as three of them make in a few
    // milliseconds, so that a change of language has its words in a frame or two.
    static constexpr size_t kGlyphsHelpedPerFrame = 96;
    // The frames that a batch made ahead is given: three helpers make a screen's words in a new script well within
    // them.
    static constexpr int64_t kFramesAhead = 3;

    struct Begun {
        std::vector<Key> keys;
        GlyphMakers::Handed handed;
        int64_t due;        // the frame that takes it
        bool ahead = false; // made ahead of any text's asking, and so passed over while it is not due
    };

    // Packs the glyphs of the batches due by this frame, in the order they were begun, where a batch that is not due
    // yet holds back those after it, unless it was made ahead, as does one that the helpers have not finished, unless
    // late results are waited for or the glyphs are wanted `now`. Their pixels are written aside, and they are found
    // once a later call takes them written, or now.
    void TakeBegun(int64_t frame, bool now = false) {
        TakeWritten(now);
        std::vector<Begun> left;
        Writes writes;
        size_t next = 0;
        for (; next < m_batches.size(); ++next) {
            Begun& begun = m_batches[next];
            if (begun.due > frame && !begun.ahead)
                break;
            if (begun.due > frame) {
                left.push_back(std::move(begun));
                continue;
            }
            if (!now && begun.handed.helped && !begun.handed.batch->IsDone() && !Waits::AreLateResultsWaited()) {
                Waits::CountLate(GlyphMakers::kBeingMade);
                break;
            }
            std::vector<MadeGlyph> made;
            try {
                made = GlyphMakers::Finish(begun.handed);
            } catch (...) {
                WriteAside(std::move(writes)); // those placed already
                KeepLeft(std::move(left), next);
                throw;
            }
            for (size_t i = 0; i < begun.keys.size(); ++i) {
                Write& write = writes.emplace_back(Write{begun.keys[i], std::move(made[i])});
                write.image = Place(write.made, &write);
            }
        }
        WriteAside(std::move(writes));
        KeepLeft(std::move(left), next);
        if (now)
            TakeWritten(true);
    }

    // The batches passed over, followed by those from `from` on, which were not come to.
    void KeepLeft(std::vector<Begun> left, size_t from) {
        for (size_t i = from; i < m_batches.size(); ++i)
            left.push_back(std::move(m_batches[i]));
        m_batches = std::move(left);
    }

    // A glyph packed, with its pixels to be copied into its place on a sheet.
    struct Write {
        Key key;
        MadeGlyph made;
        GlyphImage image;
        uint8_t* to = nullptr; // its first row there; null for a blank
    };
    using Writes = std::deque<Write>;

    // The glyphs of a batch whose pixels are being copied, found once that is done.
    struct Writing {
        std::vector<std::pair<Key, GlyphImage>> images;
        std::shared_future<void> done;
    };

    // Places a glyph on the sheet, and writes its pixels there now or, given `aside`, leaves them to WriteAside.
    GlyphImage Place(const MadeGlyph& made, Write* aside = nullptr) {
        const std::optional<Coverage>& coverage = made.coverage;
        if (!coverage)
            return {};
        const PixelRect area = Reserve(coverage->width, coverage->height);
        if (aside)
            aside->to = Atlas::ChangeAside(*m_sheet, area);
        else
            m_sheet->WriteStored(area, made.field.data(), 4 * coverage->width);
        return {m_sheet, area,
                Rect::FromMinMax(coverage->corner / kPixelsPerEm,
                                 (coverage->corner + Vector2(coverage->width, coverage->height)) / kPixelsPerEm)};
    }

    const GlyphImage& Keep(const Key& key, const MadeGlyph& made) { return m_images[key] = Place(made); }

    // The glyphs of the batches taken are copied into their places by a thread of their own, which lets go of them
    // too, while the frame goes on, and are shown from a later frame on, where the copy is done: a busy processor may
    // keep that thread waiting for longer than a frame, and the frame goes on without them. Where that thread cannot
    // be had, they are copied here and shown at once.
    void WriteAside(Writes writes) {
        if (writes.empty())
            return;
        Writing writing;
        std::vector<Atlas::AreaAside> areas;
        for (const Write& write : writes) {
            writing.images.emplace_back(write.key, write.image);
            if (write.to)
                areas.push_back({write.image.sheet.get(), write.image.area});
        }
        std::erase_if(writes, [](const Write& write) { return !write.to; });
        const auto copy = [writes = std::make_shared<Writes>(std::move(writes))] {
            for (const Write& write : *writes) {
                const Coverage& coverage = *write.made.coverage;
                const auto bytes = static_cast<size_t>(4 * coverage.width);
                const auto stride = static_cast<size_t>(4 * write.image.sheet->StoredWidth());
                for (int y = 0; y < coverage.height; ++y)
                    std::memcpy(write.to + y * stride, write.made.field.data() + y * bytes, bytes);
            }
            writes->clear();
        };
        if (!areas.empty()) {
            try {
                writing.done = m_writer.Run<void>(copy).share();
                Atlas::Instance().WritingAside(writing.done, std::move(areas));
            } catch (const std::system_error&) {
                copy();
            }
        }
        if (writing.done.valid() || !m_writing.empty())
            m_writing.push_back(std::move(writing));
        else
            Show(writing);
    }

    // Shows the glyphs of the batches whose pixels are copied, in their order: each counts its places changed and
    // is found from then on. One that is being copied still holds back those after it, unless late results are
    // waited for or they are wanted `now`.
    void TakeWritten(bool now) {
        for (; !m_writing.empty(); m_writing.pop_front()) {
            Writing& writing = m_writing.front();
            if (writing.done.valid() && writing.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                if (!now && !Waits::AreLateResultsWaited()) {
                    Waits::CountLate(kBeingWritten);
                    return;
                }
                Waits::Await(kBeingWritten, writing.done);
            }
            Show(writing);
        }
    }

    void Show(const Writing& writing) {
        for (const auto& [key, image] : writing.images) {
            if (image.sheet)
                Atlas::CountChanged(*image.sheet, image.area);
            m_begun.erase(key);
            m_images[key] = image;
        }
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
        if (m_shelf.y + m_shelf.height > kSheetSize * kNextAheadFrom)
            MakeNextAhead();
        return area;
    }

    void StartSheet() {
        if (++m_sheetCount > kMaxSheets) {
            m_images.clear();
            m_sheetCount = 1;
        }
        // One still being cleared is left for the sheet after: a megabyte takes less time to clear here than a busy
        // processor may keep its thread waiting. The sheets are alike either way.
        const bool isCleared =
            m_next.valid() && m_next.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        m_sheet = isCleared ? m_next.get() : Texture::Create(kSheetSize, kSheetSize);
        m_shelf = {};
    }

public:
    // A sheet's pixels are a megabyte to clear: the next is made on another thread as the letters are first readied,
    // and then once the sheet being filled is three quarters full, since a change of language may fill the rest in a
    // frame. Made as each sheet was begun, the next took its megabyte for good in a game whose letters fill less than
    // one, as those of English and the game's numbers do; one that fills faster than that clears it here.
    void MakeNextAhead() {
        if (!m_next.valid())
            m_next = RunAside([] { return Texture::Create(kSheetSize, kSheetSize); });
    }

private:
    GlyphMakers m_makers;
    WorkerThread m_writer;
    std::vector<Begun> m_batches;
    std::deque<Writing> m_writing;               // in the order that they were begun
    std::set<Key> m_begun;                       // the keys of m_batches and m_writing
    std::set<FontId> m_fontsGiven{FontId::Main}; // to the helpers, in a batch before or as they start
    std::future<std::shared_ptr<Texture>> m_next;
    std::map<Key, GlyphImage> m_images;
    int64_t m_frame = -1;
    size_t m_madeThisFrame = 0; // in m_frame
    size_t m_madeAtOnceThisFrame = 0;
    std::shared_ptr<Texture> m_sheet;
    PixelRect m_shelf; // the used part of the one being filled
    int m_sheetCount = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

void TakeAheadEachFrame() {
    if (AheadOnTheWay())
        TheCache().TakeAhead();
}

[[maybe_unused]] const bool kHooked = (World::On(Phase::FrameStart).Subscribe(&TakeAheadEachFrame), true);

} // namespace

const GlyphImage& GlyphSheets::Find(FontId font, uint32_t index) {
    return TheCache().Find(font, index);
}

bool GlyphSheets::Prepare(std::span<const std::pair<FontId, uint32_t>> glyphs, bool urgent) {
    return TheCache().Prepare(glyphs, urgent);
}

void GlyphSheets::MakeAhead(std::span<const std::pair<FontId, uint32_t>> glyphs) {
    TheCache().MakeAhead(glyphs);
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
