#include "match3/model/unmatch/force_swap_pair.h"

#include "match3/model/config/game_config.h"

namespace match3::UnMatch {

ForceSwapPair::ForceSwapPair(SimpleGraph& graph, std::vector<int> colorWeights)
    : m_graph(graph), m_colorWeights(std::move(colorWeights)), m_checkFour(GameConfig::MATCH_FOURSQUARE) {
    InitDirectionlist();
}

void ForceSwapPair::InitDirectionlist() {
    m_directionList = {{kUp, kRight}, {kUp, kDown}, {kUp, kLeft}, {kRight, kDown}, {kRight, kLeft}, {kDown, kLeft}};
    engine::Random::Shared().Shuffle(m_directionList);
}

void ForceSwapPair::TryMakeThreeMatch() {
    for (const GridRange& range : m_graph.disjointRanges) {
        m_currentRange = range;
        TryMakeThreeMatchForRange(range);
    }
}

bool ForceSwapPair::TryMakeThreeMatchForRange(const GridRange& range) {
    std::vector<Node*> candidates = m_graph.AllNodes();
    std::erase_if(candidates, [&](const Node* node) { return !node->swapAble || !range.Contains(node->key); });
    std::ranges::rotate(candidates, candidates.begin() + engine::Random::Range(0, engine::CountOf(candidates)));
    return std::ranges::any_of(candidates, [this](const Node* node) { return FindPotentialMatchThenDye(*node); });
}

bool ForceSwapPair::FindPotentialMatchThenDye(const Node& node) {
    for (int value = 0; value < std::ssize(m_colorWeights); ++value) {
        const auto color = static_cast<ElementColor>(value);
        if (m_colorWeights[value] <= 0 || color == node.color) {
            continue;
        }
        for (const auto& [d1, d2] : m_directionList) {
            if (CanMakeMatch(node, color, d1, d2)) {
                return true;
            }
        }
    }
    return false;
}

// The node keeps its colour. Its neighbours in d1 and d2 and one more piece get `color`, and one of the three can then
// be swapped into the node's place to line them up.
bool ForceSwapPair::CanMakeMatch(const Node& node, ElementColor color, int d1, int d2) {
    Node* first = GetAdjNodeInRange(&node, d1);
    Node* second = GetAdjNodeInRange(&node, d2);
    if (!first || !second || !first->CanFormColor(color) || !second->CanFormColor(color)) {
        return false;
    }
    Node* third = FindLineEnd(node, color, d1, d2);
    third = third ? third : FindLineEnd(node, color, d2, d1);
    if (d2 == Opposite(d1)) {
        third = third ? third : FindSidePiece(node, color, TurnRight(d1));
        third = third ? third : FindSidePiece(node, color, TurnRight(d2));
    }
    if (!third) {
        return false;
    }
    for (Node* piece : {first, second, third}) {
        DyeThenMarkNode(*piece, color);
    }
    return true;
}

// The piece two steps `along` from the node, if the line can be completed by a swap from the other side given.
Node* ForceSwapPair::FindLineEnd(const Node& node, ElementColor color, int along, int swapFrom) const {
    Node* end = GetAdjNodeInRange(node.adj[along], along);
    return CheckColor(end, along, color) && node.adj[swapFrom]->swapAble && !node.hasBorder[swapFrom] ? end : nullptr;
}

// A piece beside the node that can be swapped in between the two others.
Node* ForceSwapPair::FindSidePiece(const Node& node, ElementColor color, int side) const {
    Node* piece = GetAdjNodeInRange(&node, side);
    return piece && piece->CanFormColor(color) && piece->swapAble && !node.hasBorder[side] ? piece : nullptr;
}

// Whether the node may end a line of two without a match standing ready.
bool ForceSwapPair::CheckColor(const Node* node, int direction, ElementColor color) const {
    if (!node || !node->CanFormColor(color) || HasColor(node->adj[direction], color)) {
        return false;
    }
    const auto makesSquare = [&](int side) {
        return HasColor(node->adj[side], color) && HasColor(node->adj[side]->adj[Opposite(direction)], color);
    };
    return !m_checkFour || !(makesSquare(TurnRight(direction)) || makesSquare(TurnLeft(direction)));
}

Node* ForceSwapPair::GetAdjNodeInRange(const Node* node, int direction) const {
    Node* neighbour = Adjacent(node, direction);
    return neighbour && m_currentRange.Contains(neighbour->key) ? neighbour : nullptr;
}

void ForceSwapPair::DyeThenMarkNode(Node& node, ElementColor color) {
    if (node.color != color) {
        node.color = color;
        SimpleGraph::MarkNodeColor(node);
    }
}

} // namespace match3::UnMatch
