#pragma once

#include <map>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace match3 {

class GridModel;

// Dims everything but some cells, whose outline gets round corners: for aiming a booster, and for the tutorial.
class GridMaskForUseProp : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Shared<GridModel>& board);
    void Show(const std::vector<GridPosition>& positions);
    // Leaves out the cells on which the spoon can be used.
    void Show();
    void Hide();

    bool GetTileActive(int row, int col) const;
    // The cells left undimmed.
    std::vector<GridPosition> Holes() const;
    int ShownCornerCount() const { return m_shownCorners; }

private:
    void MakeTiles();
    void CreateTile(int row, int col);
    void UpdateCornor();
    void ShowCornor(const Shared<engine::Material>& material, Vector2Int direction, int row, int col);
    void AddCorner();
    void HideCorners();

    Ref<engine::Sprite> m_cornerTemplate; // What lies outside a quarter circle, at the upper left.
    Ref<engine::Sprite> m_tileTemplate;
    Ref<engine::Sprite> m_overlay;

    Shared<GridModel> m_board;
    Shared<engine::Material> m_cornerObjWriteMask;
    Shared<engine::Material> m_cornerObjClearMask;
    std::map<GridPosition, Ref<SceneObject>> m_tiles;
    std::vector<Ref<engine::Sprite>> m_corners; // Those on show come first.
    int m_shownCorners = 0;
    bool m_tilesMade = false;
};

} // namespace match3
