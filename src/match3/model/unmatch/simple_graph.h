#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3::UnMatch {

// Directions in the graph are numbered clockwise.
enum : int { kUp, kRight, kDown, kLeft, kDirectionCount };

constexpr int TurnRight(int direction) {
    return (direction + 1) % kDirectionCount;
}
constexpr int Opposite(int direction) {
    return (direction + 2) % kDirectionCount;
}
constexpr int TurnLeft(int direction) {
    return (direction + 3) % kDirectionCount;
}

// One piece of the board that is being coloured.
struct Node {
    // `weights` has one entry for each ElementColor value. A piece that has a colour, or cannot match, stays as it is.
    Node(int row, int col, const std::vector<int>& weights, ElementColor color, bool banMagicColor, bool canSwap,
         bool canMatch, int colorGroupId);

    GridPosition key; // Counted from the grid's first row and column.
    ElementColor color;
    int colorGroupId; // -1 for none.
    bool swapAble;
    bool matchAble;
    bool isMarked = false; // It is to become a marked jelly.
    std::array<Node*, kDirectionCount> adj{};
    std::array<bool, kDirectionCount> hasBorder{};
    std::vector<int> DyeWeights; // By colour; 0 where the colour is banned.
    int Priority = -1;           // How many colours are left to it; -1 when its colour is fixed.

    bool ColorLocked() const { return Priority < 0; }
    bool CanFormColor(ElementColor wanted) const;
    bool SameColor(const Node* other) const { return other && other->color == color; }
    // Whether taking the colour would put it in a line of three, or a square.
    bool WouldMatch(ElementColor wanted, bool checkFour) const;

    void BanColor(ElementColor banned);
    void ReverseColor(ElementColor allowed);
    void UpdatePriority();

    std::string ToString() const;
    static std::string SimpleToString() { return "nnn"; }
};

// The neighbour of a node that may itself be missing.
inline Node* Adjacent(const Node* node, int direction) {
    return node ? node->adj[direction] : nullptr;
}

inline bool HasColor(const Node* node, ElementColor color) {
    return node && node->color == color;
}

// The pieces of one board and how they neighbour each other. Its nodes point at one another, so it cannot be copied.
class SimpleGraph {
public:
    SimpleGraph(int rows, int cols, std::vector<GridRange> ranges);
    SimpleGraph(const SimpleGraph&) = delete;

    const int maxRow;
    const int maxCol;
    const std::vector<GridRange> disjointRanges; // Each must offer a move. In the graph's positions.

    // Links the node to those below it and to its left, which must be added first.
    Node& AddNode(Node node);
    // Null where there is none.
    Node* NodeAt(GridPosition key);
    // Row by row from the lowest, left to right.
    std::vector<Node*> AllNodes();

    // Bans the node's colour wherever it would now complete a match.
    static void MarkNodeColor(const Node& node);

    std::string Print(bool simple = false);
    // How many nodes have each colour.
    std::string PrintColorPool();

private:
    void AddHoriEdge(Node& left, Node& right);
    void AddVertiEdge(Node& up, Node& down);
    static void AffectColors(const Node& node, int direction, bool checkFour);
    static void BanNodeColor(Node* node, ElementColor color);

    std::vector<std::optional<Node>> m_nodes;
    int m_edges = 0;
};

} // namespace match3::UnMatch
