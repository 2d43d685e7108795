/*
 * Colours the matchable nodes of a graph one by one so that, where possible, no match stands
 * ready. DoBfsDye picks the node with the fewest colours left, DyeThenMark gives it a colour, and
 * SimpleGraph::MarkNodeColor then bans that colour on nodes where it would complete a match, which
 * can change who comes next.
 */
#include "match3/model/unmatch/bfs_dye_node.h"

#include "match3/model/config/game_config.h"

namespace match3::UnMatch {
namespace {

constexpr int kMatchLength = 3;

// None when no colour has a weight.
ElementColor RandomByWeight(const std::vector<int>& weights) {
    ElementColor choice = ElementColor::None;
    int total = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // With weights 2 and then 3, the first is taken at once, since the total is 0; the second
        // replaces it when the next draw gives 2 or more.
        if (weights[i] > 0 && engine::Random::Range(0, total + weights[i]) >= total) {
            choice = static_cast<ElementColor>(i);
        }
        total += std::max(weights[i], 0);
    }
    return choice;
}

} // namespace

void BfsDyeNode::DoBfsDye(SimpleGraph& graph) {
    std::vector<Node*> waiting = graph.AllNodes();
    std::erase_if(waiting, [](const Node* node) { return !node->matchAble; });
    m_noneColorCount = engine::CountOf(waiting);
    while (!waiting.empty()) {
        // Each dyed node can take colours from its neighbours, so the order is made anew every
        // round; the lowest Priority ends up at the back.
        std::stable_sort(waiting.begin(), waiting.end(),
                         [](const Node* a, const Node* b) { return a->Priority > b->Priority; });
        DyeThenMark(*waiting.back());
        waiting.pop_back();
    }
}

void BfsDyeNode::DyeThenMark(Node& node) {
    if (node.color == ElementColor::None) {
        // On a tiny board the last pieces must see to it that some colour is there three times.
        const bool isFree = m_noneColorCount > kMatchLength || std::ranges::max(m_colorsCounter) >= kMatchLength;
        node.color = isFree ? GetRandomColor(node) : GetSpecificColorForMinMatch(node);
        if (node.color == ElementColor::None) {
            node.color = GetColorForCorneredNode(node);
        }
        node.isMarked = isFree && m_markedChances.Get(node.color).RandomMarked();
    }
    // Nodes that came with a colour pass here too, so they count towards the minimum match and ban
    // their colour around them.
    --m_noneColorCount;
    ++m_colorsCounter.at(ToInt(node.color));
    SimpleGraph::MarkNodeColor(node);
}

ElementColor BfsDyeNode::GetRandomColor(const Node& node) const {
    return RandomByWeight(node.DyeWeights);
}

ElementColor BfsDyeNode::GetSpecificColorForMinMatch(const Node& node) const {
    int best = 0;
    for (int color = 1; color < std::ssize(node.DyeWeights); ++color) {
        // On equal counts the higher colour value wins, and 0 (None) remains when no colour is
        // allowed.
        if (node.DyeWeights[color] > 0 && (best == 0 || m_colorsCounter[color] >= m_colorsCounter[best])) {
            best = color;
        }
    }
    return static_cast<ElementColor>(best);
}

// Every colour is banned here. A piece without a colour could never be cleared, so a ready match is the lesser evil.
ElementColor BfsDyeNode::GetColorForCorneredNode(const Node& node) const {
    std::vector<int> harmless = m_colorWeights;
    for (int color = 0; color < std::ssize(harmless); ++color) {
        if (node.WouldMatch(static_cast<ElementColor>(color), GameConfig::MATCH_FOURSQUARE)) {
            harmless[color] = 0;
        }
    }
    const ElementColor color = RandomByWeight(harmless);
    return color != ElementColor::None ? color : RandomByWeight(m_colorWeights);
}

} // namespace match3::UnMatch
