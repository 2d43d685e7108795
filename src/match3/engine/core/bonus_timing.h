#pragma once

#include <algorithm>

namespace match3 {

// Special pieces are handed out ever faster: this is the gap before the one at `index`.
inline float BonusGapBefore(int index) {
    return index == 0 ? 0 : std::max(0.7f - 0.15f * static_cast<float>(index), 0.1f);
}

// A replacement's command starts this long before its turn, and changes the piece after `kBonusChangeTime`.
inline constexpr float kBonusHeadStart = 0.3f;
inline constexpr float kBonusChangeTime = 0.4f;

} // namespace match3
