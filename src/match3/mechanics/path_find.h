#pragma once

#include "engine/prelude.h"

namespace match3 {

// An A* search over a small map, in steps to the four sides. Points are (x, y) as in map[x][y], and 0 is a wall.
class PathFind {
public:
    using Map = std::vector<std::vector<int>>;

    // The path of the last search, with both its ends; empty when there was none.
    std::vector<Vector2Int> astarPathList;
    int astarPathCount = 0;

    // The start itself may be a wall.
    bool AStarSearch(const Map& map, int startX, int startY, int endX, int endY);
    // What lies outside the map is not blocked.
    bool AstarIsBlock(int x, int y) const { return IsInside(x, y) && m_map[x].at(y) == 0; }

private:
    bool IsInside(int x, int y) const;

    Map m_map;
};

} // namespace match3
