/*
 * Counts marks per cell and rates cells for a missile, with 2000 extra for a cell that has no
 * mark.
 */
#include "match3/mechanics/missile_targets.h"

#include "match3/model/grid/grid_model.h"
#include "match3/model/target_finder.h"

namespace match3 {

void MarkedCells::Unmark(const Ref<CellModel>& cell) {
    // Erasing at zero matters, because Rate looks only at whether the key exists.
    if (--m_counts[cell] < 1) {
        m_counts.erase(cell);
    }
}

std::vector<RatedCell> MarkedCells::Rate(const std::vector<Ref<CellModel>>& cells,
                                         const std::vector<Shared<TargetFinder>>& finders,
                                         const Ref<CellModel>& source) const {
    constexpr int kUnmarkedBonus = 2000;
    for (const Shared<TargetFinder>& finder : finders) {
        finder->Setup();
    }
    std::vector<RatedCell> rated;
    for (const Ref<CellModel>& cell : cells) {
        int rating = 0;
        // A priority of zero or less passes the question to the next finder.
        for (size_t i = 0; i < finders.size() && rating == 0; ++i) {
            rating = std::max(finders[i]->GetCellPriority(cell, source), 0);
        }
        rated.push_back({cell, rating + (m_counts.contains(cell) ? 0 : kUnmarkedBonus)});
    }
    return rated;
}

} // namespace match3
