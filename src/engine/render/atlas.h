#pragma once

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Packs textures into the pages of one shared sheet as they are first drawn, so that only pictures in use take
// memory, and any mix of them can be drawn in one call. A texture too large to share gets a sheet of its own, which is
// dropped once it has not been drawn for a while. Where the pictures shown of late would fit fewer pages than the
// sheet has, with room to spare, as once a loading screen and a panel that the start opened are gone, it starts afresh
// with them alone, packed closer, the largest first, and the back end moves them to their new places on the card. This
// is only the bookkeeping; the back end holds the pixels.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kSharedSheet = 0;

    // Pixels that the back end has yet to copy.
    struct Upload {
        std::shared_ptr<Texture> texture;
        TexturePlace place;
        PixelRect area; // in stored pixels
    };
    // Pixels that the back end has to move, on the shared sheet: once the atlas starts afresh with what shows, the
    // whole of each such texture, every level of it, from its place in the generation before to its new one.
    struct Move {
        TexturePlace from;
        TexturePlace to;
        int width;  // stored
        int height; // stored
    };

    static Atlas& Instance();

    // Where `texture` is; it stays there for the rest of the frame at least.
    const TexturePlace& Place(Texture& texture) {
        texture.m_shownIn = m_frame;
        const TexturePlace& place = texture.m_place;
        if (place.generation != m_generation || place.sheet != kSharedSheet || !texture.m_changed.IsEmpty()) {
            Refresh(texture);
        }
        return place;
    }

    // Changes each time the atlas starts afresh, and every place with it; places on the shared sheet hold until then.
    std::uint32_t Generation() const { return m_generation; }

    // Whether it has its place, on the shared sheet or one of its own.
    bool IsPlaced(const Texture& texture) const { return texture.m_place.generation == m_generation; }

    // Reads a texture that is soon to be shown ahead, on a worker, unless it has its place already; one that has is
    // counted as shown, so that it keeps its place when the atlas next starts afresh with what shows.
    void ReadAhead(Texture& texture) const {
        if (texture.m_place.generation != m_generation) {
            texture.ReadAhead();
        } else {
            texture.m_shownIn = m_frame;
        }
    }

    // Keeps a picture that shows now and then and must show at once, such as a cover over a change of scene: it is
    // read ahead now, placed as soon as it is read, and never dropped for being idle; after a fresh start it is read
    // and placed again in the same way.
    void Keep(const std::shared_ptr<Texture>& texture);

    // Drops idle sheets, and starts afresh when the pages have filled up with pictures that may be long gone, or when
    // what shows of late fits fewer pages.
    void BeginFrame();
    // True for a frame in which every picture that shows is to be placed, as the atlas takes stock of what shows: a
    // drawing kept from an earlier frame is made again rather than copied.
    bool TakesStock() const { return m_takingStock; }
    // While it takes stock, the pages that it chose for what had shown of late when it looked: those that it will most
    // likely start afresh on in the next frame.
    int PagesAfterStock() const { return m_takingStock ? m_pagesAfterStock : 0; }
    // Counts a sheet of its own as drawn in this frame, for a list that is drawn again as it stands, which places none
    // of its textures: it is not dropped while such a list still shows it.
    void KeepSheet(int sheet);
    // Forgets every place.
    void Reset();

    // For a texture made by `Texture::Create` whose pixels another thread writes while the frames go on: where the
    // rows of `area` begin, 4 * StoredWidth() bytes apart. The area does not count as changed, and nothing is to show
    // it, until the writing told to `WritingAside` has ended and `CountChanged` counts it; the back end copies no part
    // of it meanwhile.
    static std::uint8_t* ChangeAside(Texture& texture, PixelRect area) { return texture.BeginWrite(area, true); }
    static void CountChanged(Texture& texture, PixelRect area) { (void)texture.BeginWrite(area); }
    // Writing aside begun into these areas: the writings are done one at a time in their order.
    struct AreaAside {
        const Texture* texture;
        PixelRect area;
    };
    void WritingAside(std::shared_future<void> writing, std::vector<AreaAside> areas);
    // Waits for the writing aside into any area that one of these uploads would copy, timed among the `Waits`, as the
    // back end does before it copies their pixels: where another change to the same texture counts a rectangle around
    // such an area.
    void AwaitWritingAside(std::span<const Upload> uploads);

    int PageCount() const { return static_cast<int>(m_pages.size()); }
    bool HasSheet(int sheet) const;
    std::vector<Upload> TakeUploads();
    // The moves of this frame, which come before its uploads.
    std::vector<Move> TakeMoves();
    // Those of `uploads` whose pixels are read from a baked file, in their order.
    static std::vector<const Texture*> Baked(std::span<const Upload> uploads);

private:
    // Stored sizes are multiples of this, so that every level of a texture starts on a whole pixel.
    static constexpr int kColumnWidth = 4;
    // A page fills from the top as pictures are first drawn, each where it shuts in the least space above it. One
    // packed at a fresh start with what shows keeps the largest free rectangles instead, which may overlap.
    struct Page {
        std::array<int, kPageSize / kColumnWidth> skyline{}; // how far down each column is taken
        std::vector<PixelRect> free;
        bool packed = false;
    };
    struct OwnSheet {
        int id;
        std::weak_ptr<Texture> texture;
        int idleFrames;
    };

    static constexpr int kUsualPageBudget = 5;

    void Refresh(Texture& texture);
    TexturePlace Allocate(Texture& texture);
    static PixelRect TakeRoom(std::vector<Page>& pages, bool packed, int width, int height);
    static std::optional<PixelRect> TakeRoom(Page& page, int width, int height);
    static std::optional<PixelRect> TakeFreeRoom(std::vector<PixelRect>& free, int width, int height);
    // Those on the shared sheet that have shown of late, and the covers kept there; the others go to `others`.
    std::vector<std::shared_ptr<Texture>> ShownOfLate(std::vector<std::shared_ptr<Texture>>* others = nullptr);
    // Largest first, as they are packed.
    static void SortForPacking(std::vector<std::shared_ptr<Texture>>& textures);
    // Pages packed with textures in their order, and the room that each took, whose y counts the pages before.
    struct Packing {
        std::vector<Page> pages;
        std::vector<PixelRect> rooms;
        int PageCount() const { return static_cast<int>(pages.size()); }
    };
    static Packing Pack(std::span<const std::shared_ptr<Texture>> textures);
    // The pages that a fresh start with these textures, shown of late and packed on `packedOn` pages, is to take, if
    // it is to be made.
    std::optional<int> PagesToStartOn(std::span<const std::shared_ptr<Texture>> shown, int packedOn) const;
    // The room on the shared sheet that the pictures placed there take.
    std::int64_t TakenArea() const;
    void Compact();
    void StartAfreshWith(std::span<const std::shared_ptr<Texture>> textures, Packing packing);

    std::uint32_t m_generation = 1;
    std::uint32_t m_frame = 0;
    std::vector<Page> m_pages;
    std::vector<std::weak_ptr<Texture>> m_placed; // on the shared sheet in this generation
    bool m_lookedNearlyFull = false;              // since the sheet last grew or started afresh
    std::uint32_t m_nextLook = 0;
    bool m_takingStock = false;
    int m_pagesAfterStock = 0;
    std::vector<Move> m_moves;
    int m_pageBudget = kUsualPageBudget;
    bool m_justReset = false;
    std::vector<OwnSheet> m_ownSheets;
    int m_lastSheet = kSharedSheet;
    std::vector<Upload> m_uploads;
    std::vector<std::shared_ptr<Texture>> m_kept;
    struct WritingAsideInto {
        std::shared_future<void> writing;
        std::vector<AreaAside> areas; // in stored pixels
    };
    std::vector<WritingAsideInto> m_writingAside; // of those still going on at the last look, in their order
};

} // namespace engine
