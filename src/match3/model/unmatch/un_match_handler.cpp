/*
 * Colours the open pieces of a board by copying them into a graph, working on the graph and
 * writing the result back. UnmatchAll drives the run: it sets the `graph` member, which the group
 * colouring and the write-back both read, so neither may run before it. Graph positions start at
 * zero, so the grid's first row and column are subtracted on the way in and added again on the way
 * out. The board itself is not written to until the last step.
 */
#include "match3/model/unmatch/un_match_handler.h"

#include "match3/level/level_model.h"
#include "match3/model/generate/item_generator_manager.h"
#include "match3/model/unmatch/bfs_dye_node.h"
#include "match3/model/unmatch/force_swap_pair.h"

namespace match3::UnMatch {

// The order matters: grouped pieces get their colours first and are locked, so the two steps that
// follow receive a graph in which those colours are already settled.
void UnMatchHandler::UnmatchAll(GridModel& grid, const LevelModel& level) {
    const std::vector<int> weights = level.GetDefaultColorWeights();
    BfsDyeNode::MarkedChances markedChances;
    // The chances stay empty when the level sets confUnmatchColors or has no generator manager.
    if (!level.confUnmatchColors && level.ItemGeneratorManager_) {
        markedChances = level.ItemGeneratorManager_->GetAvailableElementColorsWithMarkedJelly();
    }

    graph = CreateGraphFromGridModel(grid, weights);
    SimpleDye_R_Element(level.GetAllUsedColorTypes());
    BfsDyeNode(weights, markedChances).DoBfsDye(*graph);
    ForceSwapPair(*graph, weights).TryMakeThreeMatch();
    ConvertGraphToGrid(grid);
}

// AddNode links a node to those below it and to its left, so this relies on AllCells handing out
// cells in an order that puts those first.
Shared<SimpleGraph> UnMatchHandler::CreateGraphFromGridModel(const GridModel& grid, const std::vector<int>& weights) {
    // Must stay in the order kUp, kRight, kDown, kLeft, because `side` indexes both this table and
    // the node's borders.
    static constexpr Direction kSides[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

    const auto graph = MakeShared<SimpleGraph>(grid.rowSpan(), grid.colSpan(), GetRangesThatNeedToMakeMatch(grid));
    for (const Ref<CellModel>& cell : grid.AllCells()) {
        // A piece that can neither be swapped nor matched gets no node, so its neighbours see a
        // gap there. One of the two abilities is enough to keep it.
        if (!cell->IsAvailable() || !cell->HasElement() || !(cell->IsSwappable() || cell->Element->IsElimByMatch())) {
            continue;
        }
        const ElementModel& element = *cell->Element;
        const int group = element.IsJelly() && element.SubType == 1 ? element.ColorGroupId : -1;
        // In a grid whose minRow is 2, a cell in row 5 gets key row 3. The borders are set through
        // the returned reference, as the node passed in is a temporary.
        Node& node =
            graph->AddNode({cell->row - grid.range.minRow, cell->col - grid.range.minCol, weights, element.Color(),
                            !element.IsJelly(), cell->IsSwappable(), element.IsElimByMatch(), group});
        for (int side = 0; side < kDirectionCount; ++side) {
            node.hasBorder[side] = grid.GetBorder(cell->row, cell->col, kSides[side]) != nullptr;
        }
    }
    return graph;
}

// Takes the range of every camera target, or of a single one on a scrolling board. That one is
// found by the absolute value of the last entry in the opening sequence, so -3 and 3 pick the same
// target.
std::vector<GridRange> UnMatchHandler::GetRangesThatNeedToMakeMatch(const GridModel& grid) {
    std::vector<Shared<GridCameraPointConfig>> points = grid.cameraTargets.Values();
    if (grid.cameraInfo.IsScrollType) {
        points = {grid.cameraTargets.At(std::abs(grid.cameraSequenceLevelBegin().back()))};
    }
    std::vector<GridRange> ranges;
    for (const auto& point : points) {
        // The range is copied into the list before it is shifted, which leaves the camera's own
        // configuration as it was.
        GridRange& range = ranges.emplace_back(point->cellRangeBelongToThisPoint);
        range.minRow -= grid.range.minRow;
        range.minCol -= grid.range.minCol;
    }
    return ranges;
}

// Each colour group gets a colour of its own, for as long as the colours last.
void UnMatchHandler::SimpleDye_R_Element(const std::vector<ElementColor>& levelColors) {
    engine::OrderedMap<int, ElementColor> groupColors;
    std::vector<ElementColor> unused;
    for (Node* node : graph->AllNodes()) {
        // Pieces without a group are left for the later steps. With no level colours there is
        // nothing to draw from, so the groups keep what they have.
        if (node->colorGroupId < 0 || levelColors.empty()) {
            continue;
        }
        if (!groupColors.Contains(node->colorGroupId)) {
            if (unused.empty()) {
                // With three colours and four groups, the first three groups use up the list and
                // the fourth draws from a refilled one, so it repeats a colour.
                unused = levelColors;
            }
            const int index = engine::Random::Range(0, engine::CountOf(unused));
            groupColors.Set(node->colorGroupId, unused[index]);
            engine::RemoveAt(unused, index);
        }
        node->color = groupColors.At(node->colorGroupId);
        // The colour is assigned directly, so the priority has to be set along with it for
        // ColorLocked() to hold.
        node->Priority = -1;
    }
}

// Cells that got no node are not touched. The element is reached without a check, so the pieces
// must still be where they were when the graph was built.
void UnMatchHandler::ConvertGraphToGrid(GridModel& grid) const {
    for (const Node* node : graph->AllNodes()) {
        ElementModel& element = *grid.GetCellAt(node->key.Add(grid.range.minRow, grid.range.minCol))->Element;
        if (element.IsBomb()) {
            continue;
        }
        // Has to come before SetColor, since it asks whether the jelly came in without a colour.
        if (element.IsJelly() && element.Color() == ElementColor::None && node->colorGroupId < 0 && node->isMarked) {
            element.Type = ElementType::MarkedJelly;
        }
        element.SetColor(node->color);
    }
}

} // namespace match3::UnMatch
