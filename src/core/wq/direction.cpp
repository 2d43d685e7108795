/*
 * Turns directions into grid steps with a switch, and steps back into directions by searching that
 * same mapping.
 */
#include "core/wq/direction.h"

namespace WqKit::Utils {

engine::Vector2 DirectionUtil::DirToV2(Direction direction) {
    switch (direction) {
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    case Direction::LeftUp: return V2LeftUp;
    case Direction::RightUp: return V2RightUp;
    case Direction::LeftDown: return V2LeftDown;
    case Direction::RightDown: return V2RightDown;
    default: return V2None;
    }
}

Direction DirectionUtil::V2ToDir(engine::Vector2 vector) {
    // Relies on the enum running without gaps from Up to RightDown. A longer vector such as (2, 0)
    // matches no step and gives None.
    for (int n = DirToInt(Direction::Up); n <= DirToInt(Direction::RightDown); ++n) {
        if (engine::Approximately(vector, IntToV2(n)))
            return IntToDir(n);
    }
    return Direction::None;
}

} // namespace WqKit::Utils
