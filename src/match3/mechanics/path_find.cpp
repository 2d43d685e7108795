/*
 * Searches the map with one growing vector that holds open and closed nodes alike. AStarSearch
 * adds neighbours, CheapestOpenNode picks the next node, and the `father` indices lead back from
 * the end to the start.
 */
#include "match3/mechanics/path_find.h"

#include "match3/model/steps.h"

namespace match3 {
namespace {

struct AstarListNode {
    Vector2Int point;
    int father; // Its index; -1 at the start.
    int steps;
    int cost; // The steps, and the least that can be left.
    bool isOpen = true;
};

// Among equal costs the oldest, which decides between equally short paths. -1 when none is open.
int CheapestOpenNode(const std::vector<AstarListNode>& nodes) {
    int best = -1;
    for (int i = 0; i < engine::CountOf(nodes); ++i) {
        if (nodes[i].isOpen && (best < 0 || nodes[i].cost < nodes[best].cost)) {
            best = i;
        }
    }
    return best;
}

} // namespace

bool PathFind::AStarSearch(const Map& map, int startX, int startY, int endX, int endY) {
    static const Vector2Int kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    astarPathList.clear();
    astarPathCount = 0;
    // The map must be stored before the first AstarIsBlock, which reads `m_map`.
    m_map = map;
    if (AstarIsBlock(endX, endY)) {
        return false;
    }

    std::vector<AstarListNode> nodes;
    const auto open = [&](Vector2Int point, int father, int steps) {
        // For an end at (3, 2), the point (1, 1) after 2 steps costs 2 + 2 + 1 = 5.
        nodes.push_back({point, father, steps, steps + std::abs(endX - point.x) + std::abs(endY - point.y)});
    };
    open({startX, startY}, -1, 0);
    int current = 0;
    // A start that is also the end skips the loop and gives a path of one point.
    for (; current >= 0 && nodes[current].point != Vector2Int(endX, endY); current = CheapestOpenNode(nodes)) {
        nodes[current].isOpen = false;
        for (const Vector2Int& step : kSteps) {
            const Vector2Int next = nodes[current].point + step;
            // A known point keeps its first father and step count, whether it is open or closed.
            const bool isKnown = std::ranges::find(nodes, next, &AstarListNode::point) != nodes.end();
            if (IsInside(next.x, next.y) && !isKnown && !AstarIsBlock(next.x, next.y)) {
                open(next, current, nodes[current].steps + 1);
            }
        }
    }

    // When no open node is left, `current` is -1, so the path stays empty and the search fails.
    for (; current >= 0; current = nodes[current].father) {
        astarPathList.push_back(nodes[current].point);
    }
    std::ranges::reverse(astarPathList);
    astarPathCount = engine::CountOf(astarPathList);
    return astarPathCount > 0;
}

bool PathFind::IsInside(int x, int y) const {
    // An empty map fails the x test before `front()` is reached.
    return x >= 0 && y >= 0 && x < engine::CountOf(m_map) && y < engine::CountOf(m_map.front());
}

} // namespace match3
