#pragma once

#include "match3/model/unmatch/simple_graph.h"

namespace match3::UnMatch {

// Recolours up to three nodes in each range of a coloured graph, so that a match is one swap away there.
class ForceSwapPair {
public:
    // The level's weights by colour value.
    ForceSwapPair(SimpleGraph& graph, std::vector<int> colorWeights);

    void TryMakeThreeMatch();

private:
    void InitDirectionlist();
    bool TryMakeThreeMatchForRange(const GridRange& range);
    bool FindPotentialMatchThenDye(const Node& node);
    bool CanMakeMatch(const Node& node, ElementColor color, int d1, int d2);
    Node* FindLineEnd(const Node& node, ElementColor color, int along, int swapFrom) const;
    Node* FindSidePiece(const Node& node, ElementColor color, int side) const;
    bool CheckColor(const Node* node, int direction, ElementColor color) const;
    Node* GetAdjNodeInRange(const Node* node, int direction) const;
    static void DyeThenMarkNode(Node& node, ElementColor color);

    SimpleGraph& m_graph;
    std::vector<int> m_colorWeights;
    bool m_checkFour;
    GridRange m_currentRange;
    std::vector<std::pair<int, int>> m_directionList;
};

} // namespace match3::UnMatch
