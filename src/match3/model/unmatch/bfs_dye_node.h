#pragma once

#include "match3/model/config/item_generator_configs.h"
#include "match3/model/unmatch/simple_graph.h"

namespace match3::UnMatch {

// Colours the free nodes of a graph, always taking next the one with the fewest colours left.
class BfsDyeNode {
public:
    using MarkedChances = engine::OrderedMap<ElementColor, ElementColorPairWeight>;

    // The level's weights by colour value, and the chance of each colour to come as a marked jelly.
    BfsDyeNode(std::vector<int> colorWeights, MarkedChances markedChances)
        : m_colorWeights(std::move(colorWeights)), m_markedChances(std::move(markedChances)) {}

    void DoBfsDye(SimpleGraph& graph);

private:
    void DyeThenMark(Node& node);
    ElementColor GetRandomColor(const Node& node) const;
    ElementColor GetSpecificColorForMinMatch(const Node& node) const;
    ElementColor GetColorForCorneredNode(const Node& node) const;

    std::vector<int> m_colorWeights;
    MarkedChances m_markedChances;
    std::array<int, kColorValueCount> m_colorsCounter{};
    int m_noneColorCount = 0;
};

} // namespace match3::UnMatch
