/*
 * Keeps a piece on each corner where cells of a layer meet. BaseSmoothGrid builds a corner's id
 * from the flags of the views around it, one bit per cell, and redraws the four corners of a cell
 * when it is added, updated or removed. CornerItemGrid reads the ids from its model instead and
 * replaces just those that differ.
 */
#include "match3/view/board/smooth_grid.h"

#include "engine/render/sprite.h"
#include "match3/model/grid/corner_item_grid_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/item_view.h"

namespace match3 {
namespace {

void PutOnCorner(const Ref<SceneObject>& object, const Ref<SceneObject>& holder, GridPosition corner) {
    object->SetParent(holder, false);
    // A corner has the row and column of the cell to its upper right, so it lies half a cell lower
    // and further left.
    object->SetLocalPosition({Vector2(corner.col, corner.row) - 0.5f, 0});
    object->SetActive(true);
}

} // namespace

void BaseSmoothGrid::AddView(GridPosition pos, const Ref<ItemView>& view) {
    // A row or column of -1 is turned away before anything is stored, and a cell that already has
    // a view keeps it.
    if (pos.row == -1 || pos.col == -1 || !m_itemViews.emplace(pos, view).second)
        return;
    if (view->childNode)
        view->childNode->SetActive(false);
    UpdateView(pos);
}

void BaseSmoothGrid::UpdateView(GridPosition pos) {
    using enum LocationDivision;
    // Pairs each corner of the cell with the cell's place as seen from there. A lone cell with all
    // flags set gives its upper left corner id 8, upper right 4, lower left 2 and lower right 1.
    const std::pair<GridPosition, LocationDivision> corners[] = {
        {pos.Add(1, 0), DownRight}, {pos.Add(1, 1), DownLeft}, {pos, UpRight}, {pos.Add(0, 1), UpLeft}};
    for (const auto& [point, location] : corners) {
        const int bit = 1 << static_cast<int>(location);
        Corner& corner = m_corners[point];
        corner.id = CornerActive(pos, location) ? corner.id | bit : corner.id & ~bit;
        Redraw(point, corner);
    }
}

void BaseSmoothGrid::RemoveView(GridPosition pos) {
    // Erased first, so that CornerActive finds no view and UpdateView clears this cell's bits.
    if (m_itemViews.erase(pos) > 0)
        UpdateView(pos);
}

bool BaseSmoothGrid::CornerActive(GridPosition pos, LocationDivision location) const {
    const Ref<ItemView> view = m_itemViews.contains(pos) ? m_itemViews.at(pos) : nullptr;
    if (!view)
        return false;
    // The order must match LocationDivision, which indexes it.
    const bool flags[] = {view->leftUpActive, view->rightUpActive, view->leftDownActive, view->rightDownActive};
    return flags[static_cast<int>(location)];
}

Ref<SceneObject> BaseSmoothGrid::GetPiece(GridPosition corner) const {
    return m_corners.contains(corner) ? m_corners.at(corner).piece : nullptr;
}

void BaseSmoothGrid::Redraw(GridPosition point, Corner& corner) {
    const Ref<SceneObject> look =
        corner.id != 0 ? AssetUtility::InstantiatePrefab(GetAssetPath(corner.id), false) : nullptr;
    // An emptied corner keeps its piece hidden, ready for reuse.
    if (!look) {
        if (corner.piece)
            corner.piece->SetActive(false);
        return;
    }
    if (corner.piece)
        corner.piece->GetComponent<engine::Sprite>()->SetPicture(look->GetComponent<engine::Sprite>()->Picture());
    else
        corner.piece = Instantiate(look);
    PutOnCorner(corner.piece, Holder(), point);
    PlayAnimation(corner.piece);
}

void CornerItemGrid::RefreshViews(const GridRange& range) {
    // There is one more corner than cells each way: 2 by 3 cells have 3 by 4 corners.
    const GridRange corners{range.minRow, range.minCol, range.rowSpan + 1, range.colSpan + 1};
    for (const GridPosition corner : corners.Positions()) {
        const int id = m_model->GetItemID(corner);
        CornerItemView& view = m_cornerItemViews[corner];
        // A new entry starts with id 0, so an empty corner creates nothing.
        if (view.id == id)
            continue;
        Destroy(view.itemView);
        view = {id, id != 0 ? m_model->ItemChecker->CreateCornerItem(id) : nullptr};
        if (view.itemView)
            PutOnCorner(view.itemView, m_holder, corner);
    }
}

Ref<SceneObject> CornerItemGrid::GetCornerView(GridPosition corner) const {
    return m_cornerItemViews.contains(corner) ? m_cornerItemViews.at(corner).itemView : nullptr;
}

} // namespace match3
