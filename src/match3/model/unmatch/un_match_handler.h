#pragma once

#include "engine/prelude.h"
#include "match3/model/unmatch/simple_graph.h"

namespace match3 {
class GridModel;
class LevelModel;
} // namespace match3

namespace match3::UnMatch {

// Colours the pieces that a level file leaves open, so that no match stands ready and every screen offers a move.
class UnMatchHandler {
public:
    // The graph of the last run.
    Shared<SimpleGraph> graph;

    // The level gives the colours.
    void UnmatchAll(GridModel& grid, const LevelModel& level);

private:
    static Shared<SimpleGraph> CreateGraphFromGridModel(const GridModel& grid, const std::vector<int>& weights);
    static std::vector<GridRange> GetRangesThatNeedToMakeMatch(const GridModel& grid);
    void SimpleDye_R_Element(const std::vector<ElementColor>& levelColors);
    void ConvertGraphToGrid(GridModel& grid) const;
};

} // namespace match3::UnMatch
