/*
 * Draws the board's frame by walking the corners of a window and putting a pooled piece on each
 * one whose four cells are only partly present. DrawWindow first returns the old pieces to the
 * pool, then takes pieces by shape id and trims them where the window stands between cells.
 * GridBorder redraws on the camera's events and then refreshes `borderRange`; GridBorderFixed
 * draws when it starts. Each drawing clears IsStable, so MarkStable has to come after it.
 */
#include "match3/view/board/grid_border.h"

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr int kSortingOrder = -100;
constexpr int kAllFourCells = 15;
const Rect kWholePiece{0, 0, 1, 1};

// What is left of a piece along one axis, as fractions of it, and where it stands.
struct Trim {
    float from = 0;
    float length = 1;
    float position = 0;
};

// While the window stands between cells, the pieces at its two ends keep to its edges, and those beside them give way.
Trim TrimAt(int corner, int first, int last, int total, float offset) {
    // For offset 0.75, lead is 0.75 and trail 0.25: the first piece keeps its first 0.5 and moves
    // on by 0.75, the second starts at 0.25, and the last starts at 0.25 and moves back by 0.25.
    const float fraction = std::fmod(offset, 1.0f);
    const float lead = std::max(fraction, 0.0f);
    const bool reachesEnd = fraction != 0 && total >= last && last >= 0;
    // A negative offset trims only the far end: -0.25 gives lead 0 and trail 0.25.
    const float trail = reachesEnd ? (fraction > 0 ? 1 : 0) - fraction : 0;

    Trim trim{.position = static_cast<float>(corner) - 0.5f};
    if (corner == first) {
        trim.length -= std::min(lead, 0.5f);
        trim.position += lead;
    } else if (corner == first + 1) {
        trim.from = std::max(lead - 0.5f, 0.0f);
    } else if (corner == last - 1) {
        trim.length -= std::max(trail - 0.5f, 0.0f);
    } else if (corner == last) {
        trim.from = std::min(trail, 0.5f);
        trim.position -= trail;
    }
    // What `from` cuts off the start comes off the length too, so the piece's end stays where it
    // was.
    trim.length -= trim.from;
    return trim;
}

// At a board's lower left corner only the upper right cell exists, which gives 2; along its left
// side the sum is 2 + 8 = 10.
int ShapeAt(const GridViewport& window, int row, int col) {
    return window.IsCellValid(row, col - 1) * 1 + window.IsCellValid(row, col) * 2 +
           window.IsCellValid(row - 1, col - 1) * 4 + window.IsCellValid(row - 1, col) * 8;
}

} // namespace

REGISTER_COMPONENT(GridBorder);
REGISTER_COMPONENT(GridBorderFixed);

GridBorderNode::GridBorderNode(int assetId, Shared<engine::Picture> atlas)
    : AssetId(assetId), m_atlas(std::move(atlas)), m_sprite(SceneObject::Create()->AddComponent<engine::Sprite>()) {
    m_sprite->SetSortingOrder(kSortingOrder);
    // A little too large, so that no seam shows.
    Object()->SetLocalScale({1.01f, 1.01f, 1});
    // The field's first value has to differ from this, or the early return would leave the sprite
    // with no picture.
    SetClipRect(kWholePiece);
}

Ref<SceneObject> GridBorderNode::Object() const {
    return m_sprite->Object();
}

void GridBorderNode::SetClipRect(const Rect& clip) {
    if (std::exchange(m_clipRect, clip) == clip)
        return;
    const Rect cell = Grid::AtlasCell(AssetId);
    const Rect part = Rect::FromMinMax(cell.Min() + glm::round(clip.Min() * cell.Size()),
                                       cell.Min() + glm::round(clip.Max() * cell.Size()));
    // The cell's centre in fractions of the part keeps a trimmed piece in place: for the right
    // half of a cell 100 wide it is (50 - 50) / 50 = 0.
    m_sprite->SetPicture(m_atlas->Cut(part, (cell.Center() - part.Min()) / part.Size()));
}

void GridOutline::DrawWindow(const GridViewport& window, const Shared<engine::Picture>& atlas) {
    // The old pieces go back first, so that this drawing can use them again.
    for (GridBorderNode& node : std::exchange(m_activeNodes, {}))
        PutNode(std::move(node));

    for (const auto [row, col] : GridRange::Get(window.start, window.end).Positions()) {
        const int id = ShapeAt(window, row, col);
        if (id == 0 || id == kAllFourCells)
            continue;
        const Trim x = TrimAt(col, window.start.col, window.end.col, window.totalSize.colSpan, window.offsetX);
        const Trim y = TrimAt(row, window.start.row, window.end.row, window.totalSize.rowSpan, window.offsetY);
        GridBorderNode& node = m_activeNodes.emplace_back(GetNode(id, atlas));
        node.IsStable = false;
        node.SetClipRect({x.from, y.from, x.length, y.length});
        node.Object()->SetName(fmt::format("B{}_{}:{}", row, col, id));
        node.Object()->SetLocalPosition({x.position, y.position, 0});
        node.Object()->SetActive(true);
    }
}

void GridOutline::MarkStable() {
    for (GridBorderNode& node : m_activeNodes)
        node.IsStable = true;
}

GridBorderNode GridOutline::GetNode(int id, const Shared<engine::Picture>& atlas) {
    std::vector<GridBorderNode>& free = m_pool.at(id);
    // The atlas counts only here; a pooled piece keeps the one it was made with.
    if (free.empty())
        free.emplace_back(id, atlas).Object()->SetParent(Object(), false);
    GridBorderNode node = std::move(free.back());
    free.pop_back();
    return node;
}

void GridOutline::PutNode(GridBorderNode node) {
    std::vector<GridBorderNode>& free = m_pool.at(node.AssetId);
    node.Object()->SetActive(false);
    node.Object()->SetName(fmt::format("Pool{}:{}", node.AssetId, free.size()));
    free.push_back(std::move(node));
}

void GridBorder::Describe(Fields& fields) {
    fields.Add("gridCamera", gridCamera);
}

void GridBorder::OnCreated() {
    gridCamera->MovingEvent.Subscribe(this, [this](Vector3) { Draw(); });
    gridCamera->MoveCompleteEvent.Subscribe(this, &GridBorder::OnGridMoveDone);
}

void GridBorder::OnGridMoveDone(Vector3) {
    Draw();
    MarkStable();
}

void GridBorder::Draw() {
    DrawWindow(gridCamera->Viewport, Grid::TileAtlas());
    // EdgeFade measures from this range, so it has to follow each drawing.
    RefreshBorderRange();
}

void GridBorder::RefreshBorderRange() {
    std::vector<Vector2> places;
    for (const GridBorderNode& node : ActiveNodes())
        places.emplace_back(node.Object()->Position());
    borderRange = engine::RectAround(places);
}

void GridBorderFixed::Describe(Fields& fields) {
    fields.Add("borderTexture", borderTexture);
}

void GridBorderFixed::OnStarted() {
    Draw();
    MarkStable();
}

void GridBorderFixed::Draw() {
    const Shared<LevelModel> level = LevelController::Current()->Level;
    const GridRange range = level->CurrentGrid->range;
    const Vector2 firstCell(range.minCol, range.minRow);
    // The size goes in as rows then columns, but the first cell as x then y.
    DrawWindow({level->grids, *level->CurrentGrid, {range.rowSpan, range.colSpan}, firstCell}, borderTexture);
}

} // namespace match3
