/*
 * Hashes, prints and walks the cells of a camp grid.
 */
#include "camp/world/qz_grid.h"

#include "engine/values/format.h"

std::int32_t QzIndex::GetHashCode() const {
    // Multiplied as unsigned, because overflow there wraps, while in signed arithmetic it would be
    // undefined.
    const auto product = static_cast<std::uint32_t>(x) * 397u;
    return static_cast<std::int32_t>(product ^ static_cast<std::uint32_t>(y));
}

std::string QzIndex::ToString() const {
    return engine::Format("({0}, {1})", x, y);
}

void QzIndex::Enumerate(QzIndex from, QzIndex to, const std::function<void(QzIndex)>& fn) {
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            fn({x, y});
}
