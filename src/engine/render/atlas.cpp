#include "engine/render/atlas.h"

#include "engine/async/waits.h"
#include "engine/render/kept_reading.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSharedArea = 1040 * 1040;
constexpr int kIdleFramesBeforeDrop = 600;
constexpr int kWasteWeight = 8;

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
    for (int page = 0;; ++page) {
        if (page == PageCount()) {
            m_pages.emplace_back();
        }
        if (const std::optional<PixelRect> room = TakeRoom(m_pages[page], width, height)) {
            return {m_generation, kSharedSheet, page, room->x, room->y, 1.0f / kPageSize, 1.0f / kPageSize};
        }
    }
}

// Takes the place that is near the top and shuts in the least empty space above it.
std::optional<PixelRect> Atlas::TakeRoom(Skyline& page, int width, int height) {
    const int columns = width / kColumnWidth;
    std::optional<PixelRect> best;
    int bestCost = 0;
    for (int first = 0; first + columns <= std::ssize(page); ++first) {
        const bool startsAtStep = first == 0 || page[first] != page[first - 1];
        const bool endsAtStep =
            first + columns == std::ssize(page) || page[first + columns] != page[first + columns - 1];
        if (!startsAtStep && !endsAtStep) {
            continue;
        }
        const auto span = std::span(page).subspan(first, columns);
        const int y = std::ranges::max(span);
        const int shutIn = y * columns - std::accumulate(span.begin(), span.end(), 0);
        const int cost = y * columns + kWasteWeight * shutIn;
        if (y + height <= kPageSize && (!best || cost < bestCost)) {
            best = {first * kColumnWidth, y, width, height};
            bestCost = cost;
        }
    }
    if (best) {
        std::fill_n(page.begin() + best->x / kColumnWidth, columns, best->y + height);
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
    Texture::ForgetStaleReadings();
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
    ++m_generation;
    m_pages.clear();
    m_ownSheets.clear();
    m_uploads.clear();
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
    // Each ends after those before it: the last that an upload meets is the one to wait for.
    const auto meets = [uploads](const WritingAsideInto& aside) {
        return std::ranges::any_of(aside.areas, [uploads](const AreaAside& area) {
            return std::ranges::any_of(uploads, [&area](const Upload& upload) {
                return upload.texture.get() == area.texture && Overlap(upload.area, area.area);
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
