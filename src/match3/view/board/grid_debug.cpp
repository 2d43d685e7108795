// The guides that show a board's streams.

#include "match3/model/grid/cell_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/grid.h"

namespace match3 {

// An incoming arrow is drawn from the previous cell, half a step along that cell's direction,
// which puts it on the border between neighbours. Only a generator cell that nothing flows into
// draws an arrow of its own.
void Grid::DrawStreaming(const CellModel& cell) {
    const Vector2 center(cell.col, cell.row);
    if (cell.HasGenerator())
        AddGuide("genPoint", cell.next ? center - cell.direction / 2.0f : center);
    if (cell.prev)
        DrawArrow(cell.prev->row, cell.prev->col, cell.prev->direction, 0.5f);
    else if (cell.HasGenerator())
        DrawArrow(cell.row, cell.col, cell.direction, -0.2f);
    if (!cell.next)
        AddGuide("tailPoint", center + cell.direction / 2.0f);
}

void Grid::DrawArrow(int row, int col, Vector2 direction, float offset) {
    if (IsNoDirection(direction))
        return;
    const Vector2 center(col, row);
    // A diagonal arrow stays unturned on the cell's centre. Otherwise x of 1 or -1 gives 90 or -90
    // degrees, and y of 1 or -1 gives 180 or 0.
    if (direction.x != 0 && direction.y != 0)
        AddGuide("arrow", center);
    else
        AddGuide("arrow", center + direction * offset, direction.x != 0 ? direction.x * 90 : direction.y * 90 + 90);
}

void Grid::AddGuide(std::string_view name, Vector2 position, float angle) {
    // Checked before the prefab is made, so guides skipped while the holder is inactive do not
    // appear when it is activated later.
    if (!m_debugGuidesHolder->IsActive())
        return;
    const Ref<SceneObject> guide = AssetUtility::InstantiatePrefab(fmt::format("Level/Grid/Debug/{}", name));
    guide->SetParent(m_debugGuidesHolder, false);
    guide->SetLocalPosition({position, 0});
    guide->SetLocalEulerAngles({0, 0, angle});
}

} // namespace match3
