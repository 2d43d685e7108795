#pragma once

#include "engine/math/vector.h"

namespace WqKit::Utils {

// Level files store these numbers.
enum class Direction { None, Up, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown };

// Between the eight grid directions, their numbers and their steps, with y upward.
class DirectionUtil {
public:
    static inline const engine::Vector2 V2None{0, 0};
    static inline const engine::Vector2 V2LeftUp{-1, 1};
    static inline const engine::Vector2 V2RightUp{1, 1};
    static inline const engine::Vector2 V2LeftDown{-1, -1};
    static inline const engine::Vector2 V2RightDown{1, -1};

    static engine::Vector2 DirToV2(Direction direction);
    // None for a vector that is no step.
    static Direction V2ToDir(engine::Vector2 vector);
    static Direction IntToDir(int n) { return n >= 1 && n <= 8 ? static_cast<Direction>(n) : Direction::None; }
    static engine::Vector2 IntToV2(int n) { return DirToV2(IntToDir(n)); }
    static int DirToInt(Direction direction) { return static_cast<int>(direction); }
    static int V2ToInt(engine::Vector2 vector) { return DirToInt(V2ToDir(vector)); }

    static Direction GetOppositeDiretion(Direction direction) { return V2ToDir(-DirToV2(direction)); }
    static bool IsSameLine(Direction dir1, Direction dir2) { return dir1 == dir2 || dir1 == GetOppositeDiretion(dir2); }
};

} // namespace WqKit::Utils

using WqKit::Utils::Direction, WqKit::Utils::DirectionUtil;
