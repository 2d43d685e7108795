#include "engine/render/atlas.h"

#include "engine/async/waits.h"
#include "engine/render/kept_reading.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <ranges>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSharedArea = 1040 * 1040;
constexpr int kIdleFramesBeforeDrop = 600;
constexpr int kWasteWeight = 8;
// Pictures shown within this many frames show of late; so does a cover kept placed, and a texture that the game
// writes, whose pixels it holds. A small picture kept ready while its holder lives is read ahead again after a fresh
// start, as it is after any other.
constexpr std::uint32_t kShownOfLateFrames = 600;
// How often the pages are looked over while there are several, and how long after taking stock of them.
constexpr std::uint32_t kLookEveryFrames = 60;
constexpr std::uint32_t kLookAgainFrames = 300;
// The share of its pages, in hundredths, up to which a fresh start keeps pictures that have not shown of late.
constexpr std::int64_t kFilledAtFreshStart = 80;
// A fresh start on fewer pages is made only where what shows of late fills them up to this share, in hundredths: the
// pictures that come and go would soon take another page again, and each growth has the card's driver clear a sheet
// of every page anew. A home whose offer and loading screen had spilled onto a second page started afresh on one, only
// to grow again within seconds as more of the garden came to show.
constexpr std::int64_t kMostShownOnFewerPages = 75;
// Where the pictures placed take this share of the pages, in hundredths, and what shows of late fills no more than the
// next, the sheet starts afresh on as many pages, rather than soon grow by one for pictures long unshown; it keeps
// others then up to the last share, which leaves room for what comes before it is nearly full again.
constexpr std::int64_t kNearlyFull = 80;
constexpr std::int64_t kMostShownOnAsMany = 70;
constexpr std::int64_t kFilledAtStartOnAsMany = 70;

std::int64_t StoredArea(const Texture& texture) {
    return std::int64_t{texture.StoredWidth()} * texture.StoredHeight();
}

// Whether an area of stored pixels fills more than a share, in hundredths, of that many pages.
bool Fills(std::int64_t area, int pages, std::int64_t share) {
    return area * 100 > std::int64_t{Atlas::kPageSize} * Atlas::kPageSize * pages * share;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

Atlas& Atlas::Instance() {
    static Atlas atlas;
    return atlas;
}

void Atlas::Refresh(Texture& texture) {
    PixelRect changed = std::exchange(texture.m_changed, {});
    if (texture.m_place.generation != m_generation) {
        texture.m_place = Allocate(texture);
        changed = {0, 0, texture.StoredWidth(), texture.StoredHeight()};
        // Pictures that come to show in a rush would have the sheet grow before the next look found it nearly full:
        // the one that brings it there has it looked over in the next frame, once for each size of the sheet.
        if (texture.m_place.sheet == kSharedSheet && !m_lookedNearlyFull && PageCount() > 1 &&
            Fills(TakenArea(), PageCount(), kNearlyFull)) {
            m_lookedNearlyFull = true;
            m_nextLook = std::min(m_nextLook, m_frame + 1);
        }
    }
    if (!changed.IsEmpty()) {
        m_uploads.push_back({texture.shared_from_this(), texture.m_place, changed});
    }
    const auto own = std::ranges::find(m_ownSheets, texture.m_place.sheet, &OwnSheet::id);
    if (own != m_ownSheets.end()) {
        own->idleFrames = 0;
    }
}

TexturePlace Atlas::Allocate(Texture& texture) {
    const int width = texture.StoredWidth();
    const int height = texture.StoredHeight();
    if (std::max(width, height) > kPageSize || width * height > kLargestSharedArea) {
        m_ownSheets.push_back({++m_lastSheet, texture.weak_from_this(), 0});
        return {
            m_generation, m_lastSheet, 0, 0, 0, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)};
    }
    m_placed.push_back(texture.weak_from_this());
    const int pages = PageCount();
    const PixelRect room = TakeRoom(m_pages, false, width, height);
    m_lookedNearlyFull = m_lookedNearlyFull && PageCount() == pages;
    return {m_generation,       kSharedSheet,     room.y / kPageSize, room.x,
            room.y % kPageSize, 1.0f / kPageSize, 1.0f / kPageSize};
}

// Takes room on the first page that has it, or on a new one, packed or not; the rectangle's y counts the pages before.
PixelRect Atlas::TakeRoom(std::vector<Page>& pages, bool packed, int width, int height) {
    for (int page = 0;; ++page) {
        if (page == std::ssize(pages)) {
            pages.push_back({.packed = packed});
            if (packed) {
                pages.back().free = {{0, 0, kPageSize, kPageSize}};
            }
        }
        if (std::optional<PixelRect> room = TakeRoom(pages[page], width, height)) {
            room->y += page * kPageSize;
            return *room;
        }
    }
}

std::optional<PixelRect> Atlas::TakeRoom(Page& page, int width, int height) {
    if (page.packed) {
        return TakeFreeRoom(page.free, width, height);
    }
    // Takes the place that is near the top and shuts in the least empty space above it.
    auto& skyline = page.skyline;
    const int columns = width / kColumnWidth;
    std::optional<PixelRect> best;
    int bestCost = 0;
    for (int first = 0; first + columns <= std::ssize(skyline); ++first) {
        const bool startsAtStep = first == 0 || skyline[first] != skyline[first - 1];
        const bool endsAtStep =
            first + columns == std::ssize(skyline) || skyline[first + columns] != skyline[first + columns - 1];
        if (!startsAtStep && !endsAtStep) {
            continue;
        }
        const auto span = std::span(skyline).subspan(first, columns);
        const int y = std::ranges::max(span);
        const int shutIn = y * columns - std::accumulate(span.begin(), span.end(), 0);
        const int cost = y * columns + kWasteWeight * shutIn;
        if (y + height <= kPageSize && (!best || cost < bestCost)) {
            best = {first * kColumnWidth, y, width, height};
            bestCost = cost;
        }
    }
    if (best) {
        std::fill_n(skyline.begin() + best->x / kColumnWidth, columns, best->y + height);
    }
    return best;
}

// Takes the free rectangle that the texture fits best, the one that leaves the least to spare on its shorter side, at
// its upper left corner.
std::optional<PixelRect> Atlas::TakeFreeRoom(std::vector<PixelRect>& free, int width, int height) {
    std::optional<PixelRect> best;
    std::array<int, 4> bestFit{};
    for (const PixelRect& room : free) {
        if (room.width < width || room.height < height) {
            continue;
        }
        const int across = room.width - width;
        const int down = room.height - height;
        const std::array<int, 4> fit{std::min(across, down), std::max(across, down), room.y, room.x};
        if (!best || fit < bestFit) {
            best = {room.x, room.y, width, height};
            bestFit = fit;
        }
    }
    if (!best) {
        return best;
    }
    // Each free rectangle that the texture overlaps gives way to its parts on each side of the texture. The others
    // each lay outside all the rest, and so outside these parts, which lie within the ones that gave way: only a part
    // within another, or the same as one before it, adds nothing.
    static thread_local std::vector<PixelRect> parts;
    parts.clear();
    const PixelRect taken = *best;
    std::erase_if(free, [&](const PixelRect& room) {
        if (!Overlap(room, taken)) {
            return false;
        }
        if (taken.x > room.x) {
            parts.push_back({room.x, room.y, taken.x - room.x, room.height});
        }
        if (taken.x + taken.width < room.x + room.width) {
            parts.push_back({taken.x + taken.width, room.y, room.x + room.width - taken.x - taken.width, room.height});
        }
        if (taken.y > room.y) {
            parts.push_back({room.x, room.y, room.width, taken.y - room.y});
        }
        if (taken.y + taken.height < room.y + room.height) {
            parts.push_back(
                {room.x, taken.y + taken.height, room.width, room.y + room.height - taken.y - taken.height});
        }
        return true;
    });
    const auto within = [](const PixelRect& inner, const PixelRect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    };
    const auto untouched = static_cast<std::ptrdiff_t>(free.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PixelRect& part = parts[i];
        const bool adds = std::none_of(free.begin(), free.begin() + untouched,
                                       [&](const PixelRect& other) { return within(part, other); }) &&
                          std::ranges::none_of(std::views::iota(std::size_t{0}, parts.size()), [&](std::size_t j) {
                              return j != i && within(part, parts[j]) && (j < i || !(part == parts[j]));
                          });
        if (adds) {
            free.push_back(part);
        }
    }
    return best;
}

void Atlas::Keep(const std::shared_ptr<Texture>& texture) {
    if (!texture || std::ranges::find(m_kept, texture) != m_kept.end()) {
        return;
    }
    m_kept.push_back(texture);
    ReadAhead(*texture);
}

void Atlas::BeginFrame() {
    ForgetStaleReadingsWhenDue();
    // Those that no back end took, as a run without a window leaves them, are moot: the back end's first sheet is
    // made after them.
    m_moves.clear();
    std::erase_if(m_ownSheets, [&](OwnSheet& sheet) {
        const auto texture = sheet.texture.lock();
        if (texture && ++sheet.idleFrames > kIdleFramesBeforeDrop &&
            std::ranges::find(m_kept, texture) == m_kept.end()) {
            texture->m_place = {};
        }
        return !texture || texture->m_place.generation == 0;
    });
    if (std::exchange(m_justReset, false)) {
        // What one frame needs must fit with room to spare, or every frame would start afresh.
        m_pageBudget = std::max(kUsualPageBudget, PageCount() + 2);
    }
    if (PageCount() > m_pageBudget) {
        Reset();
        m_justReset = true;
    }
    ++m_frame;
    Compact();
    // Those kept are given their places at once, in the order that they were kept, and sent once read; after a fresh
    // start they are placed and read again. Were each placed only as its reading ended, the places of all that came
    // after it would hang on how fast the readers were, and a picture drawn over another place of the same sheet is
    // sampled a shade apart.
    for (const std::shared_ptr<Texture>& texture : m_kept) {
        if (texture->m_place.generation != m_generation) {
            texture->m_place = Allocate(*texture);
            texture->m_changed = {0, 0, texture->StoredWidth(), texture->StoredHeight()};
        }
        if (texture->m_changed.IsEmpty()) {
            continue;
        }
        if (!texture->IsReadingAhead() || texture->IsReadAhead()) {
            texture->IsReadingAhead() ? Refresh(*texture) : texture->ReadAhead();
        }
    }
}

void Atlas::KeepSheet(int sheet) {
    const auto own = std::ranges::find(m_ownSheets, sheet, &OwnSheet::id);
    if (own != m_ownSheets.end()) {
        own->idleFrames = 0;
    }
}

void Atlas::Reset() {
    // A fresh start places only what shows, none of which has gone unshown for long enough to be left out until then.
    m_nextLook = m_frame + kShownOfLateFrames;
    ++m_generation;
    m_pages.clear();
    m_placed.clear();
    m_lookedNearlyFull = false;
    m_moves.clear();
    m_takingStock = false;
    m_ownSheets.clear();
    m_uploads.clear();
    ReadKeptAgain();
}

std::vector<std::shared_ptr<Texture>> Atlas::ShownOfLate(std::vector<std::shared_ptr<Texture>>* others) {
    std::vector<std::shared_ptr<Texture>> shown;
    std::erase_if(m_placed, [&](const std::weak_ptr<Texture>& placed) {
        std::shared_ptr<Texture> texture = placed.lock();
        if (!texture || texture->m_place.generation != m_generation) {
            return true;
        }
        if (!texture->IsBaked() || texture->m_shownIn + kShownOfLateFrames >= m_frame ||
            std::ranges::find(m_kept, texture) != m_kept.end()) {
            shown.push_back(std::move(texture));
        } else if (others) {
            others->push_back(std::move(texture));
        }
        return false;
    });
    return shown;
}

void Atlas::SortForPacking(std::vector<std::shared_ptr<Texture>>& textures) {
    std::ranges::stable_sort(textures, std::greater{}, [](const std::shared_ptr<Texture>& texture) {
        return std::pair(texture->StoredWidth() * texture->StoredHeight(), texture->StoredHeight());
    });
}

Atlas::Packing Atlas::Pack(std::span<const std::shared_ptr<Texture>> textures) {
    Packing packing;
    packing.rooms.reserve(textures.size());
    for (const std::shared_ptr<Texture>& texture : textures) {
        packing.rooms.push_back(TakeRoom(packing.pages, true, texture->StoredWidth(), texture->StoredHeight()));
    }
    return packing;
}

std::optional<int> Atlas::PagesToStartOn(std::span<const std::shared_ptr<Texture>> shown, int packedOn) const {
    std::int64_t area = 0;
    for (const std::shared_ptr<Texture>& texture : shown) {
        area += StoredArea(*texture);
    }
    int pages = packedOn;
    while (pages < PageCount() && Fills(area, pages, kMostShownOnFewerPages)) {
        ++pages;
    }
    if (pages < PageCount()) {
        return pages;
    }
    const bool roomy = packedOn <= PageCount() && !Fills(area, PageCount(), kMostShownOnAsMany);
    if (roomy && Fills(TakenArea(), PageCount(), kNearlyFull)) {
        return PageCount();
    }
    return std::nullopt;
}

// On a page filled from the top, all that lies above its skyline, the room that the pictures there shut in included;
// on one packed at a fresh start, the pictures' own.
std::int64_t Atlas::TakenArea() const {
    std::int64_t taken = 0;
    for (const Page& page : m_pages) {
        if (!page.packed) {
            taken += std::int64_t{std::accumulate(page.skyline.begin(), page.skyline.end(), 0)} * kColumnWidth;
        }
    }
    for (const std::weak_ptr<Texture>& placed : m_placed) {
        const std::shared_ptr<Texture> texture = placed.lock();
        if (texture && texture->m_place.generation == m_generation && texture->m_place.sheet == kSharedSheet &&
            m_pages[texture->m_place.page].packed) {
            taken += StoredArea(*texture);
        }
    }
    return taken;
}

// The pages are looked over now and then while there are several. Where what has shown of late would fit fewer with a
// quarter of them to spare, or as many where pictures long unshown fill them nearly up, the next frame places all that
// shows, drawings kept from before included, and the one after it starts afresh with that, and with as many of the
// others as fill those pages to a share that leaves room for what comes, the last shown first.
void Atlas::Compact() {
    if (std::exchange(m_takingStock, false)) {
        std::vector<std::shared_ptr<Texture>> others;
        std::vector<std::shared_ptr<Texture>> kept = ShownOfLate(&others);
        SortForPacking(kept);
        Packing packing = Pack(kept);
        if (const std::optional<int> start = PagesToStartOn(kept, packing.PageCount())) {
            const int pages = *start;
            std::ranges::stable_sort(others, std::greater{}, [](const auto& texture) { return texture->m_shownIn; });
            const std::int64_t room = std::int64_t{kPageSize} * kPageSize * pages *
                                      (pages < PageCount() ? kFilledAtFreshStart : kFilledAtStartOnAsMany) / 100;
            std::int64_t filled = 0;
            for (const std::shared_ptr<Texture>& texture : kept) {
                filled += StoredArea(*texture);
            }
            std::vector<std::shared_ptr<Texture>> withOthers = kept;
            for (const std::shared_ptr<Texture>& texture : others) {
                if (filled + StoredArea(*texture) <= room) {
                    filled += StoredArea(*texture);
                    withOthers.push_back(texture);
                }
            }
            // Each packing gives the places that it found: where no others join, the first serves.
            if (withOthers.size() > kept.size()) {
                SortForPacking(withOthers);
                if (Packing withThem = Pack(withOthers); withThem.PageCount() <= pages) {
                    kept = std::move(withOthers);
                    packing = std::move(withThem);
                }
            }
            while (packing.PageCount() < pages) {
                packing.pages.push_back({.free = {{0, 0, kPageSize, kPageSize}}, .packed = true});
            }
            StartAfreshWith(kept, std::move(packing));
        }
        m_nextLook = m_frame + kLookAgainFrames;
    } else if (PageCount() > 1 && m_frame >= m_nextLook) {
        m_nextLook = m_frame + kLookEveryFrames;
        std::vector<std::shared_ptr<Texture>> shown = ShownOfLate();
        SortForPacking(shown);
        const std::optional<int> start = PagesToStartOn(shown, Pack(shown).PageCount());
        m_takingStock = start.has_value();
        m_pagesAfterStock = start.value_or(0);
    }
}

// Every place on the shared sheet is forgotten but those of these textures, which move to the rooms that their packing
// found for them, in their order; those with sheets of their own keep them.
void Atlas::StartAfreshWith(std::span<const std::shared_ptr<Texture>> textures, Packing packing) {
    const std::uint32_t last = m_generation++;
    m_pages = std::move(packing.pages);
    m_placed.clear();
    m_lookedNearlyFull = false;
    for (const OwnSheet& sheet : m_ownSheets) {
        if (const std::shared_ptr<Texture> texture = sheet.texture.lock();
            texture && texture->m_place.generation == last) {
            texture->m_place.generation = m_generation;
        }
    }
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::shared_ptr<Texture>& texture = textures[i];
        const int width = texture->StoredWidth();
        const int height = texture->StoredHeight();
        const PixelRect& room = packing.rooms[i];
        const TexturePlace from =
            std::exchange(texture->m_place, {m_generation, kSharedSheet, room.y / kPageSize, room.x, room.y % kPageSize,
                                             1.0f / kPageSize, 1.0f / kPageSize});
        m_moves.push_back({from, texture->m_place, width, height});
        m_placed.push_back(texture);
    }
    // What was still to be copied goes to the new places, after the moves.
    std::erase_if(m_uploads, [&](Upload& upload) {
        if (upload.place.sheet != kSharedSheet) {
            return false;
        }
        upload.place = upload.texture->m_place;
        return upload.place.generation != m_generation;
    });
    ReadKeptAgain();
}

bool Atlas::HasSheet(int sheet) const {
    return sheet == kSharedSheet || std::ranges::find(m_ownSheets, sheet, &OwnSheet::id) != m_ownSheets.end();
}

void Atlas::WritingAside(std::shared_future<void> writing, std::vector<AreaAside> areas) {
    std::erase_if(m_writingAside, [](const WritingAsideInto& aside) {
        return aside.writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    for (AreaAside& aside : areas) {
        aside.area.x += Texture::kMargin;
        aside.area.y += Texture::kMargin;
    }
    m_writingAside.push_back({std::move(writing), std::move(areas)});
}

void Atlas::AwaitWritingAside(std::span<const Upload> uploads) {
    // Each ends after those before it: the last that an upload meets is the one to wait for. An upload's smaller
    // sizes are made from the whole blocks around its area, which may take in part of a neighbour being written.
    const auto meets = [uploads](const WritingAsideInto& aside) {
        return std::ranges::any_of(aside.areas, [uploads](const AreaAside& area) {
            return std::ranges::any_of(uploads, [&area](const Upload& upload) {
                return upload.texture.get() == area.texture && Overlap(Texture::LevelArea(upload.area, 0), area.area);
            });
        });
    };
    const auto last = std::ranges::find_if(m_writingAside.rbegin(), m_writingAside.rend(), meets);
    if (last == m_writingAside.rend())
        return;
    Waits::Await("pixels being written aside", last->writing);
    m_writingAside.erase(m_writingAside.begin(), last.base());
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(m_uploads, {});
}

std::vector<Atlas::Move> Atlas::TakeMoves() {
    return std::exchange(m_moves, {});
}

std::vector<const Texture*> Atlas::Baked(std::span<const Upload> uploads) {
    std::vector<const Texture*> baked;
    for (const Upload& upload : uploads) {
        if (upload.texture->IsBaked()) {
            baked.push_back(upload.texture.get());
        }
    }
    return baked;
}

} // namespace engine
