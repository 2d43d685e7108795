#include "engine/render/atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSharedArea = 1040 * 1040;
constexpr int kIdleFramesBeforeDrop = 600;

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
    Shelf& shelf = ShelfFor(width, height);
    const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    return {m_generation, kSharedSheet, shelf.page, x, shelf.y, 1.0f / kPageSize, 1.0f / kPageSize};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = shelf.height >= height && shelf.usedWidth + width <= kPageSize;
        if (fits && (!lowest || shelf.height < lowest->height)) {
            lowest = &shelf;
        }
    }
    if (lowest && lowest->height <= height + height / 3 + 8) {
        return *lowest;
    }
    auto page = std::ranges::find_if(m_pageHeights, [&](int used) { return used + height <= kPageSize; });
    if (page == m_pageHeights.end()) {
        if (lowest) {
            return *lowest; // a poor fit wastes less than a new page
        }
        page = m_pageHeights.insert(page, 0);
        ++m_pageCount;
    }
    const int y = std::exchange(*page, *page + height);
    return m_shelves.emplace_back(Shelf{static_cast<int>(page - m_pageHeights.begin()), y, height, 0});
}

void Atlas::BeginFrame() {
    std::erase_if(m_ownSheets, [](OwnSheet& sheet) {
        const auto texture = sheet.texture.lock();
        if (texture && ++sheet.idleFrames > kIdleFramesBeforeDrop) {
            texture->m_place = {};
        }
        return !texture || texture->m_place.generation == 0;
    });
    if (std::exchange(m_justReset, false)) {
        // What one frame needs must fit with room to spare, or every frame would start afresh.
        m_pageBudget = std::max(kUsualPageBudget, m_pageCount + 2);
    }
    if (m_pageCount > m_pageBudget) {
        Reset();
        m_justReset = true;
    }
}

void Atlas::Reset() {
    ++m_generation;
    m_shelves.clear();
    m_pageHeights.clear();
    m_pageCount = 0;
    m_ownSheets.clear();
    m_uploads.clear();
}

bool Atlas::HasSheet(int sheet) const {
    return sheet == kSharedSheet || std::ranges::find(m_ownSheets, sheet, &OwnSheet::id) != m_ownSheets.end();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(m_uploads, {});
}

} // namespace engine
