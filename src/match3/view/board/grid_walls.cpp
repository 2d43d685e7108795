// The walls between cells.

#include "match3/model/grid/grid_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// The code of a point that no drawable steady wall touches.
constexpr std::string_view kNoWalls = "0000";

// Whether the cells on both sides of a wall exist.
bool StandsBetweenCells(const GridModel& board, int key1, int key2) {
    // Wall keys are doubled cell coordinates, and the odd one shows which way the wall separates
    // cells. Wall (3, 4) has rowStep 1 and colStep 0, so it stands between cells (1, 2) and (2,
    // 2).
    const int rowStep = key1 & 1;
    const int colStep = key2 & 1;
    return board.IsVisibleAt((key1 - rowStep) / 2, (key2 - colStep) / 2) &&
           board.IsVisibleAt((key1 + rowStep) / 2, (key2 + colStep) / 2);
}

} // namespace

void Grid::InitBorders() {
    for (const auto& [key1, line] : Model->borders) {
        for (const auto& [key2, wall] : line) {
            // Steady walls are drawn as joined pieces at their ends, while each other wall gets a
            // view of its own.
            if (wall->IsSteady())
                AddBorderView_continuous(*wall);
            else if (StandsBetweenCells(*Model, key1, key2))
                AddBorderView(wall, AssetUtility::CreateBorderView(wall, true));
        }
    }
}

bool Grid::AddBorderView_continuous(const BorderModel& wall) {
    const bool isUpright = (wall.key2 & 1) != 0;
    for (const int side : {-1, 1}) {
        // An upright wall, with an odd key2, ends one doubled row to either side: wall (2, 3) ends
        // at (1, 3) and (3, 3).
        const GridPosition end{wall.key1 + (isUpright ? side : 0), wall.key2 + (isUpright ? 0 : side)};
        const std::string code = GetBorderContinuousName(end.row, end.col);
        // Walls that meet share an end, which is drawn once, by whichever comes first.
        if (m_bordersDict.contains(end) || code == kNoWalls)
            continue;
        const Ref<SceneObject> piece = AssetUtility::InstantiatePrefab("Level/Border/border_" + code);
        if (!piece)
            continue;
        piece->SetName(fmt::format("border_{}_{}", end.row, end.col));
        piece->SetParent(GetHolder(GridHolderType::Borders), false);
        // Halving turns doubled coordinates back into cell units.
        piece->SetLocalPosition(Vector3(end.col, end.row, 0) / 2.0f);
        piece->SetLocalScale({0.61f, 0.61f, 1});
        GridMask::Mask(piece);
        m_bordersDict[end] = piece;
    }
    return true;
}

// The digits follow kArms: next row, next column, previous row, previous column. Walls on the
// first two arms alone give "1100".
std::string Grid::GetBorderContinuousName(int doubledRow, int doubledCol) const {
    constexpr GridPosition kArms[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    std::string code;
    for (const GridPosition arm : kArms) {
        const auto [key1, key2] = arm.Add(doubledRow, doubledCol);
        const Shared<BorderModel> wall = Model->GetBorder(key1, key2);
        code += wall && wall->IsSteady() && StandsBetweenCells(*Model, key1, key2) ? '1' : '0';
    }
    return code;
}

} // namespace match3
