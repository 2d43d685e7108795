/*
 * Lights cells by having tiles write kLitMark to the stencil buffer, while the overlay draws
 * wherever that mark is absent. Init prepares the materials and must come before Show, which makes
 * the tiles on first use, activates the wanted ones and then works out the corners from them. Show
 * only adds to the tiles already lit, so Hide has to come first when a different set is wanted.
 * Corner pieces are pooled, with m_shownCorners counting those in use.
 */
#include "match3/view/board/grid_mask_for_use_prop.h"

#include "engine/render/sprite.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/board/grid_mask.h"

namespace match3 {
namespace {

constexpr int kLitMark = 3;
constexpr int kFirstCornerCount = 20;

// Steps to the four diagonal neighbours, with x for columns and y for rows.
const Vector2Int kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

// The template fits the upper left, which needs no turn; the lower left takes 90 degrees, the
// lower right 180 and the upper right 270.
float CornerAngle(Vector2Int direction) {
    if (direction.x < 0)
        return direction.y > 0 ? 0 : 90;
    return direction.y > 0 ? 270 : 180;
}

} // namespace

REGISTER_COMPONENT(GridMaskForUseProp);

void GridMaskForUseProp::Describe(Fields& fields) {
    fields.Add("corner", m_cornerTemplate);
    fields.Add("tile", m_tileTemplate);
    fields.Add("overlay", m_overlay);
}

void GridMaskForUseProp::Init(const Shared<GridModel>& board) {
    m_board = board;
    m_tilesMade = false;
    m_cornerObjWriteMask = GridMask::CreateSpriteMask(true, kLitMark);
    m_cornerObjWriteMask->name = "cornerObjWriteMask";
    // Writing 0 takes the lit mark away again, which cuts a corner off a tile.
    m_cornerObjClearMask = GridMask::CreateSpriteMask(true, 0);
    m_cornerObjClearMask->name = "cornerObjClearMask";
    m_tileTemplate->SetMaterial(GridMask::CreateSpriteMask(true, kLitMark));
    m_overlay->OwnMaterial()->stencil = {kLitMark, engine::StencilTest::NotEqual};
    // Show activates just the pieces it needs, so it counts on copies starting out hidden like
    // their templates.
    for (const Ref<engine::Sprite>& part : {m_cornerTemplate, m_tileTemplate, m_overlay})
        part->Object()->SetActive(false);
}

// Made as the mask first shows, which many levels never do, where the frame that built the board made them all.
void GridMaskForUseProp::MakeTiles() {
    // Sets the flag and tests its old value in one step, so the tiles are made once per Init.
    if (std::exchange(m_tilesMade, true))
        return;
    while (engine::CountOf(m_corners) < kFirstCornerCount)
        AddCorner();
    for (const Ref<CellModel>& cell : m_board->AllCells()) {
        if (!cell->isShaft)
            CreateTile(cell->row, cell->col);
    }
}

void GridMaskForUseProp::CreateTile(int row, int col) {
    const Ref<SceneObject> tile = Instantiate(m_tileTemplate->Object(), Object());
    tile->SetLocalPosition(Vector3(col, row, 0));
    m_tiles[{row, col}] = tile;
}

void GridMaskForUseProp::AddCorner() {
    m_corners.push_back(Instantiate(m_cornerTemplate, Object()));
}

void GridMaskForUseProp::Show(const std::vector<GridPosition>& positions) {
    MakeTiles();
    Object()->SetActive(true);
    m_overlay->Object()->SetActive(true);
    for (const GridPosition position : positions) {
        // Shafts and places off the board have no tile and are passed over.
        if (m_tiles.contains(position))
            m_tiles.at(position)->SetActive(true);
    }
    // Has to follow the tiles, since each corner depends on which neighbours are lit.
    UpdateCornor();
}

void GridMaskForUseProp::Show() {
    std::vector<GridPosition> positions;
    for (const Ref<CellModel>& cell : m_board->ActiveCells()) {
        if (cell->CanUseProp(PropsType::Spoon))
            positions.push_back(cell->Pos());
    }
    Show(positions);
}

void GridMaskForUseProp::Hide() {
    for (const auto& [position, tile] : m_tiles)
        tile->SetActive(false);
    HideCorners();
    m_overlay->Object()->SetActive(false);
}

void GridMaskForUseProp::HideCorners() {
    while (m_shownCorners > 0)
        m_corners[--m_shownCorners]->Object()->SetActive(false);
}

bool GridMaskForUseProp::GetTileActive(int row, int col) const {
    const auto tile = m_tiles.find({row, col});
    // A place without a tile counts as unlit, so callers may ask about neighbours beyond the
    // board's edge.
    return tile != m_tiles.end() && tile->second->IsActive();
}

std::vector<GridPosition> GridMaskForUseProp::Holes() const {
    std::vector<GridPosition> holes;
    for (const auto& [position, tile] : m_tiles) {
        if (tile->IsActive())
            holes.push_back(position);
    }
    return holes;
}

// Outer corners of the lit area are cut off, and inner ones filled in.
void GridMaskForUseProp::UpdateCornor() {
    HideCorners();
    for (const auto [row, col] : m_board->range.Positions()) {
        const bool lit = GetTileActive(row, col);
        for (const Vector2Int& corner : kCorners) {
            // Counts the two side neighbours that meet at this corner. A lone lit cell has 0 at
            // all four corners and gets four cuts. An unlit cell is filled in only if both sides
            // and the diagonal between them are lit.
            const int litSides = GetTileActive(row + corner.y, col) + GetTileActive(row, col + corner.x);
            if (lit && litSides == 0)
                ShowCornor(m_cornerObjClearMask, corner, row, col);
            else if (!lit && litSides == 2 && GetTileActive(row + corner.y, col + corner.x))
                ShowCornor(m_cornerObjWriteMask, corner, row, col);
        }
    }
}

void GridMaskForUseProp::ShowCornor(const Shared<engine::Material>& material, Vector2Int direction, int row, int col) {
    const float size = m_cornerTemplate->Object()->LocalScale().x;
    const float overhang = m_tileTemplate->Object()->LocalScale().x - 1;
    // Distance from the cell's centre to the piece's centre along each axis. With size 0.5 and
    // tiles of scale 1 it is 0.25, flush with the cell's corner. Tiles of scale 1.1 stick out by
    // 0.05 on each side, so a cut moves out to 0.3 and a fill draws back to 0.2.
    const float reach = (1 - size + (material == m_cornerObjClearMask ? overhang : -overhang)) / 2;

    // The pool grows when an outline needs more corners than were made so far.
    if (m_shownCorners == engine::CountOf(m_corners))
        AddCorner();
    const Ref<engine::Sprite> piece = m_corners[m_shownCorners++];
    piece->SetMaterial(material);
    piece->Object()->SetLocalEulerAngles({0, 0, CornerAngle(direction)});
    piece->Object()->SetLocalPosition({Vector2(col, row) + Vector2(direction) * reach, -0.1f});
    piece->Object()->SetLocalScale({0.5f, 0.5f, 1});
    piece->Object()->SetActive(true);
}

} // namespace match3
