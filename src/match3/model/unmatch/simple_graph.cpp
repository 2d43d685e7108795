/*
 * Holds the board as a grid of linked nodes and keeps, for each one still to be coloured, the
 * colours it may take. AddNode links neighbours as they arrive. Once a node has its colour,
 * MarkNodeColor looks in every direction and zeroes that colour's weight on nodes where it would
 * complete a line of three or, if the game config asks for it, a square. Priority follows the
 * weights.
 */
#include "match3/model/unmatch/simple_graph.h"

#include "match3/model/config/game_config.h"

namespace match3::UnMatch {

Node::Node(int row, int col, const std::vector<int>& weights, ElementColor color, bool banMagicColor, bool canSwap,
           bool canMatch, int colorGroupId)
    : key{row, col}, color(color), colorGroupId(colorGroupId), swapAble(canSwap), matchAble(canMatch) {
    if (color != ElementColor::None || !canMatch) {
        return;
    }
    DyeWeights = weights;
    UpdatePriority();
    if (banMagicColor) {
        // BanColor checks the index, so the weights need an entry for MagicMirror (8), that is, at
        // least 9 entries.
        BanColor(ElementColor::MagicMirror);
    }
}

bool Node::CanFormColor(ElementColor wanted) const {
    return wanted == color || (!ColorLocked() && DyeWeights.at(ToInt(wanted)) > 0);
}

bool Node::WouldMatch(ElementColor wanted, bool checkFour) const {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        const Node* front = adj[direction];
        if (!HasColor(front, wanted)) {
            continue;
        }
        // One turn is enough: the four directions, each with its right side, cover the four
        // squares around the node.
        const int side = TurnRight(direction);
        const bool inLine = HasColor(front->adj[direction], wanted) || HasColor(adj[Opposite(direction)], wanted);
        if (inLine || (checkFour && HasColor(adj[side], wanted) && HasColor(front->adj[side], wanted))) {
            return true;
        }
    }
    return false;
}

void Node::BanColor(ElementColor banned) {
    DyeWeights.at(ToInt(banned)) = 0;
    UpdatePriority();
}

void Node::ReverseColor(ElementColor allowed) {
    // The weight becomes 1, whatever it was before a ban.
    DyeWeights.at(ToInt(allowed)) = 1;
    UpdatePriority();
}

void Node::UpdatePriority() {
    Priority = static_cast<int>(std::ranges::count_if(DyeWeights, [](int weight) { return weight > 0; }));
}

std::string Node::ToString() const {
    return fmt::format("({},{},{})", key.ToString(), EnumName(color), Priority);
}

SimpleGraph::SimpleGraph(int rows, int cols, std::vector<GridRange> ranges)
    : maxRow(rows), maxCol(cols), disjointRanges(std::move(ranges)), m_nodes(static_cast<std::size_t>(rows) * cols) {}

Node& SimpleGraph::AddNode(Node node) {
    Node& added = m_nodes.at(node.key.row * maxCol + node.key.col).emplace(std::move(node));
    // Only nodes already present below and to the left are linked, so nodes must come in with
    // rising rows and columns; a lower node added after the upper one would stay unlinked.
    if (Node* below = NodeAt(added.key.Add(-1, 0))) {
        AddVertiEdge(added, *below);
    }
    if (Node* left = NodeAt(added.key.Add(0, -1))) {
        AddHoriEdge(*left, added);
    }
    return added;
}

void SimpleGraph::AddHoriEdge(Node& left, Node& right) {
    left.adj[kRight] = &right;
    right.adj[kLeft] = &left;
    ++m_edges;
}

void SimpleGraph::AddVertiEdge(Node& up, Node& down) {
    up.adj[kDown] = &down;
    down.adj[kUp] = &up;
    ++m_edges;
}

Node* SimpleGraph::NodeAt(GridPosition key) {
    if (!GridRange{0, 0, maxRow, maxCol}.Contains(key)) {
        return nullptr;
    }
    std::optional<Node>& node = m_nodes[key.row * maxCol + key.col];
    return node ? &*node : nullptr;
}

std::vector<Node*> SimpleGraph::AllNodes() {
    std::vector<Node*> nodes;
    for (std::optional<Node>& node : m_nodes) {
        if (node) {
            nodes.push_back(&*node);
        }
    }
    return nodes;
}

void SimpleGraph::MarkNodeColor(const Node& node) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        AffectColors(node, direction, GameConfig::MATCH_FOURSQUARE);
    }
}

void SimpleGraph::AffectColors(const Node& node, int direction, bool checkFour) {
    const ElementColor color = node.color;
    Node* front = node.adj[direction];
    Node* beyond = Adjacent(front, direction);
    if (!HasColor(front, color)) {
        // A gap between two alike: with Red in columns 0 and 2, column 1 may no longer become Red.
        if (HasColor(beyond, color)) {
            BanNodeColor(front, color);
        }
        return;
    }

    // Two alike side by side: Red in columns 3 and 4 bans Red in 2 and 5.
    BanNodeColor(beyond, color);
    BanNodeColor(node.adj[Opposite(direction)], color);
    if (!checkFour) {
        return;
    }
    const int right = TurnRight(direction);
    const int left = TurnLeft(direction);
    // Three corners of a square are taken, so the fourth, beside this node, loses the colour.
    if (HasColor(front->adj[right], color)) {
        BanNodeColor(node.adj[right], color);
    } else if (HasColor(front->adj[left], color)) {
        BanNodeColor(node.adj[left], color);
    }
    // Here the missing corner lies beside front. The left side needs no check, as the pass with
    // the direction turned left finds that corner.
    if (HasColor(node.adj[right], color)) {
        BanNodeColor(front->adj[right], color);
    }
}

void SimpleGraph::BanNodeColor(Node* node, ElementColor color) {
    if (node && !node->ColorLocked()) {
        node->BanColor(color);
    }
}

std::string SimpleGraph::Print(bool simple) {
    std::string text;
    // Row 0 is the bottom of the board, so the highest row is printed first.
    for (int row = maxRow - 1; row >= 0; --row) {
        for (int col = 0; col < maxCol; ++col) {
            const Node* node = NodeAt({row, col});
            text += !node ? "{  }" : simple ? Node::SimpleToString() : node->ToString();
        }
        text += '\n';
    }
    return text + "\nEdges:" + std::to_string(m_edges);
}

std::string SimpleGraph::PrintColorPool() {
    std::string text;
    // Nodes still without a colour are counted under None.
    for (const ElementColor color : engine::EnumValues<ElementColor>()) {
        text += fmt::format("{}:{} ", EnumName(color), std::ranges::count(AllNodes(), color, &Node::color));
    }
    return text;
}

} // namespace match3::UnMatch
