/*
 * Works through the stencil buffer: one transparent sprite writes kBoardMark over the camera's
 * window, and hole sprites write 0 over the cells there that the board lacks. Init makes the
 * window sprite and subscribes to the camera, whose moves then shift the window and recompute the
 * holes. SetMasked works apart from this, by swapping the materials of sprites and rigs for ones
 * that test the mark.
 */
#include "match3/view/board/grid_mask.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "match3/view/camera/grid_camera.h"

namespace match3 {
namespace {

using engine::Material;
using engine::Stencil;
using engine::StencilAction;
using engine::StencilTest;

constexpr int kBoardMark = 7;
// Far below ordinary orders, since the mark must be written before the pieces test it.
constexpr int kMaskSortingOrder = -10000;
// Keep leaves the mark as it was, so pieces that overlap can all pass the test.
constexpr Stencil kOnBoard{kBoardMark, StencilTest::Equal, StencilAction::Keep};

// Works on a copy, because the given material may be shared by other renderers.
Shared<Material> WithStencil(const Material& material, Stencil stencil) {
    const Shared<Material> copy = material.Copy();
    copy->stencil = stencil;
    return copy;
}

Shared<Material> MarkWriter(std::string name, int mark) {
    const Shared<Material> material =
        WithStencil(*Material::Default(), {mark, StencilTest::Always, StencilAction::Replace});
    material->name = std::move(name);
    return material;
}

// Nearly all pieces have the plain material, and share one masked form of it.
void SetMaskedOn(engine::Renderer& renderer, bool masked) {
    static const Shared<Material> plainMasked = WithStencil(*Material::Default(), kOnBoard);
    const Shared<Material>& material = renderer.GetMaterial();
    // No material, the default and its masked form count as one plain case, switched by pointer
    // without a new copy. Another material is copied only when its stencil has to change, so
    // masking twice makes no second copy. Unmasking resets kOnBoard to the default stencil and
    // leaves a different stencil alone.
    if (!material || material == Material::Default() || material == plainMasked)
        renderer.SetMaterial(masked ? plainMasked : Material::Default());
    else if (masked != (material->stencil == kOnBoard))
        renderer.SetMaterial(WithStencil(*material, masked ? kOnBoard : Stencil{}));
}

} // namespace

REGISTER_COMPONENT(GridMask);

void GridMask::Describe(Fields& fields) {
    fields.Add("gridCamera", gridCamera);
}

void GridMask::Init() {
    // Needed before the first UpdateHoles, which hands it to each hole it makes. Writing 0 erases
    // the board's mark.
    m_maskHoleMaterial = MarkWriter("GridMaskHoleMaterial", 0);
    m_maskMain = CreateMaskObject("Main", MarkWriter("GridMaskMainMaterial", kBoardMark));
    // The size is taken once, here; later moves change only the position.
    m_maskMain->SetLocalScale(Vector3(gridCamera->Viewport.size.colSpan, gridCamera->Viewport.size.rowSpan, 1));
    gridCamera->MoveStartEvent.Subscribe(this, &GridMask::OnGridMoveStart);
    gridCamera->MovingEvent.Subscribe(this, &GridMask::OnGridMoving);
    gridCamera->MoveCompleteEvent.Subscribe(this, &GridMask::OnGridMoving);
    // Places everything for the camera's current position, without waiting for a first move.
    OnGridMoving({});
}

void GridMask::SetMasked(const Ref<SceneObject>& object, bool masked) {
    if (!object)
        return;
    for (const Ref<engine::Renderer>& renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer.Is<engine::Rig>() || renderer.Is<engine::Sprite>())
            SetMaskedOn(*renderer, masked);
    }
}

void GridMask::Mask(engine::Renderer& renderer) {
    SetMaskedOn(renderer, true);
}

Shared<Material> GridMask::CreateSpriteMask(bool mask, int stencilRef) {
    // Copied so that the new reference value does not reach other users of the named material.
    const Shared<Material> material = Material::Get(mask ? "stencil_write" : "stencil_inside")->Copy();
    material->name = fmt::format("{}{}", mask ? "MaskMat_" : "MaskedMat_", stencilRef);
    material->stencil.reference = stencilRef;
    return material;
}

Ref<SceneObject> GridMask::CreateMaskObject(std::string name, const Shared<Material>& material) {
    const auto sprite = SceneObject::Create(std::move(name), Object())->AddComponent<engine::Sprite>();
    sprite->SetPicture(engine::Picture::White());
    // Alpha 0 hides the sprite's colour while its stencil write still takes place.
    sprite->SetColor(sprite->GetColor().WithAlpha(0));
    sprite->SetMaterial(material);
    sprite->SetSortingOrder(kMaskSortingOrder);
    return sprite->Object();
}

void GridMask::OnGridMoving(Vector3) {
    UpdateMain();
    UpdateHoles();
}

void GridMask::UpdateMain() {
    m_maskMain->SetLocalPosition({gridCamera->Viewport.centerX, gridCamera->Viewport.centerY, 0});
}

void GridMask::UpdateHoles() {
    const std::vector<Hole> holes = FindHoleRects(gridCamera->Viewport);
    // Hole sprites are kept for reuse: the list only grows, and those beyond the present count are
    // switched off below.
    while (m_maskHoles.size() < holes.size())
        m_maskHoles.push_back(CreateMaskObject(fmt::format("Hole{}", m_maskHoles.size()), m_maskHoleMaterial));

    for (size_t i = 0; i < m_maskHoles.size(); ++i) {
        m_maskHoles[i]->SetActive(i < holes.size());
        if (i >= holes.size())
            continue;
        const auto [x1, y1, x2, y2] = holes[i];
        m_maskHoles[i]->SetLocalScale(Vector3(x2 - x1, y2 - y1, 1));
        // Cells are centred on whole coordinates, hence the - 1: columns 2 to 4 have x1 = 2 and x2
        // = 5, so the hole is 3 wide with its centre at 3. Holes share the window's sorting order,
        // and the small z offset sets them apart, as they must write after it.
        m_maskHoles[i]->SetLocalPosition({Vector2(x2 + x1 - 1, y2 + y1 - 1) / 2.0f, -0.0001f});
    }
}

std::vector<GridMask::Hole> GridMask::FindHoleRects(const GridViewport& window) {
    std::set<GridPosition> covered;
    const auto isOpen = [&](int row, int col) {
        return window.IsIn(row, col) && !covered.contains({row, col}) && !window.IsCellValid(row, col);
    };
    // A cell in a corner of the board is a hole by itself, and ends any strip.
    const auto stripLength = [&](GridPosition from, int rowStep, int colStep) {
        int length = 0;
        for (; isOpen(from.row, from.col) && !window.HasVisableAngle(from.row, from.col); ++length)
            from = from.Add(rowStep, colStep);
        // A corner cell stops the loop at 0; raising that to 1 makes the strip cover at least its
        // own cell.
        return std::max(length, 1);
    };

    std::vector<Hole> holes;
    for (const GridPosition cell : window.Range().Positions()) {
        if (!isOpen(cell.row, cell.col))
            continue;
        const int width = stripLength(cell, 0, 1);
        const int height = stripLength(cell, 1, 0);
        // The longer strip wins, and a tie goes to the column. If (0,0), (0,1), (0,2) and (1,0)
        // are open, then from (0,0) width 3 beats height 2, and (1,0) becomes a hole of its own.
        const GridRange strip =
            GridRange::Get(cell.row, cell.col, width > height ? GridSize{1, width} : GridSize{height, 1});
        for (const GridPosition part : strip.Positions())
            covered.insert(part);
        holes.push_back({strip.minCol, strip.minRow, strip.maxCol() + 1, strip.maxRow() + 1});
    }
    return holes;
}

} // namespace match3
