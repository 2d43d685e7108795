/*
 * Gives each corner point a code by which foam on neighbouring cells is drawn as one mass. Refresh
 * asks the checker about the four cells around a point and stores the joined bits, which GetItemID
 * reads back.
 */
#include "match3/model/grid/corner_item_grid_model.h"

#include "match3/model/grid/grid_model.h"
#include "match3/view/asset_utility.h"

namespace match3 {

bool FoamCornerItemChecker::VerifyCornerItem(int row, int col) const {
    const Ref<CellModel> cell = m_grid->GetActiveCellAt(row, col);
    return cell && cell->HasElement(ElementType::CottonCandy);
}

Ref<SceneObject> FoamCornerItemChecker::CreateCornerItem(int id) const {
    return AssetUtility::InstantiatePrefab(fmt::format("Level/foam/Foam{}", id));
}

void CornerItemGridModel::Refresh(const GridRange& range) {
    const auto bit = [this](int row, int col, int value) {
        return ItemChecker->VerifyCornerItem(row, col) ? value : 0;
    };
    // The extra row and column take in the far corners. A lone foam cell at (3, 4) gives the
    // points (3, 4), (3, 5), (4, 4) and (4, 5) the codes 2, 1, 8 and 4.
    const GridRange points{range.minRow, range.minCol, range.rowSpan + 1, range.colSpan + 1};
    for (const auto [row, col] : points.Positions()) {
        const int code = bit(row, col - 1, 1) | bit(row, col, 2) | bit(row - 1, col - 1, 4) | bit(row - 1, col, 8);
        if (code == 0) {
            m_cornerItemID.erase({row, col});
        } else {
            m_cornerItemID[{row, col}] = code;
        }
    }
}

int CornerItemGridModel::GetItemID(GridPosition point) const {
    const auto found = m_cornerItemID.find(point);
    return found == m_cornerItemID.end() ? 0 : found->second;
}

} // namespace match3
