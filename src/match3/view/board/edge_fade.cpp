/*
 * Turns a world position's distance past the board's outline into an alpha from 1 down to 0.
 */
#include "match3/view/board/edge_fade.h"

#include "match3/level/level_controller.h"
#include "match3/view/board/grid_border.h"

namespace match3 {

EdgeFade::EdgeFade(float overhang)
    : EdgeFade(LevelController::Current()->gridBorder->borderRange, LevelController::Current()->BoardScale, overhang) {}

EdgeFade::EdgeFade(const Rect& border, float boardScale, float overhang)
    : m_centre(border.Center()),
      m_innerReach((border.Size() - boardScale) / 2.0f),
      m_band((0.5f + overhang) * boardScale) {}

float EdgeFade::AlphaAt(Vector2 worldPosition) const {
    // The axis further out decides: with a border 10 wide, scale 1 and overhang 0.5, a point 5
    // from the centre in x gets 1 - 0.5 / 1 = 0.5.
    const Vector2 outside = glm::abs(worldPosition - m_centre) - m_innerReach;
    return std::clamp(1 - std::max(outside.x, outside.y) / m_band, 0.0f, 1.0f);
}

} // namespace match3
