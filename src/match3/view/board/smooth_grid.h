#pragma once

#include <map>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CornerItemGridModel;
class ItemView;

// Draws a layer of cells as one smooth surface, with a piece on every corner between them. A piece's id says which
// cells reach into it: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
class BaseSmoothGrid : public engine::SharedObject {
public:
    // Where a cell lies, seen from a corner.
    enum class LocationDivision { UpLeft, UpRight, DownLeft, DownRight };

    // Hides the view's own picture.
    void AddView(GridPosition pos, const Ref<ItemView>& view);
    // To be called when the view's corner flags have changed.
    void UpdateView(GridPosition pos);
    void RemoveView(GridPosition pos);
    bool CornerActive(GridPosition pos, LocationDivision location) const;
    // The piece at the lower left corner of a cell; empty until one has been needed there.
    Ref<SceneObject> GetPiece(GridPosition corner) const;

protected:
    virtual Ref<SceneObject> Holder() const { return nullptr; }
    virtual std::string GetAssetPath(int /*id*/) const { return {}; }
    virtual void PlayAnimation(const Ref<SceneObject>& /*piece*/) {}

private:
    struct Corner {
        int id = 0;
        Ref<SceneObject> piece;
    };

    void Redraw(GridPosition point, Corner& corner);

    std::map<GridPosition, Ref<ItemView>> m_itemViews;
    std::map<GridPosition, Corner> m_corners;
};

// The objects on the corners between cells that make up the foam of cotton candy.
class CornerItemGrid {
public:
    CornerItemGrid(Ref<SceneObject> holder, Shared<CornerItemGridModel> model)
        : m_holder(std::move(holder)), m_model(std::move(model)) {}

    // Brings the corners of these cells in line with the model.
    void RefreshViews(const GridRange& range);
    // At the lower left corner of a cell; empty when there is none.
    Ref<SceneObject> GetCornerView(GridPosition corner) const;

private:
    struct CornerItemView {
        int id = 0;
        Ref<SceneObject> itemView;
    };

    Ref<SceneObject> m_holder;
    Shared<CornerItemGridModel> m_model;
    std::map<GridPosition, CornerItemView> m_cornerItemViews;
};

} // namespace match3
