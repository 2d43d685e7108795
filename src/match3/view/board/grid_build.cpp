// How the board view builds itself from its model.

#include "engine/render/sprite.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/chain_controller.h"
#include "match3/view/board/curtain_view.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/board/smooth_grid.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

constexpr int kTileSortingOrder = -100;

bool IsInWindow(const ItemModel& item) {
    return GridCamera::Current()->Viewport.IsIn(item.Range());
}

bool IsButton(const Ref<CellModel>& cell) {
    return cell && cell->HasElement(ElementType::Button);
}

void CreateWater(const Ref<SceneObject>& holder, GridPosition cell) {
    const Ref<SceneObject> water = AssetUtility::InstantiatePrefab("Level/Additions/Water");
    water->SetParent(holder, false);
    water->SetLocalPosition({cell.col, cell.row, 0.5f});
    GridMask::Mask(water);
}

// The exit's picture points down.
std::optional<float> ExitAngle(Vector2 gravity) {
    // Angles turn anticlockwise: down is (0, -1), and 90 degrees make it (1, 0), which is right. A
    // direction other than these four gives no angle.
    switch (DirectionUtil::V2ToDir(gravity)) {
    case Direction::Down: return 0;
    case Direction::Up: return 180;
    case Direction::Left: return 270;
    case Direction::Right: return 90;
    default: return std::nullopt;
    }
}

} // namespace

void Grid::OnCreated() {
    m_debugGuidesHolder = SceneObject::Create("DebugGuides", GetHolder(GridHolderType::Guides));
    m_debugGuidesHolder->SetActive(false);
    m_debugGuidesHolder->SetLocalPosition({0, 0, -0.9999f});
}

// InitCells has to come before the lamps' roads and the exits, because it fills `m_lampeList`,
// `m_powerSupplyList` and `m_exits`. Without a model nothing is built.
void Grid::OnStarted() {
    if (!Model)
        return;
    InitBorders();
    InitCells();
    if (!m_lampeList.empty() || !m_powerSupplyList.empty())
        InitLampeRoads();
    InitScapes();
    if (!Model->collections.empty())
        InitCollections();
    InitOutBubbleNozzles();
    InitTeleporters();
    InitExit();
    InitCornerItems();
    InitChains();
    if (Model->trainModel && Model->trainModel->IsActive())
        InitToyTrain();
}

void Grid::InitCells() {
    const Shared<engine::Picture> atlas = TileAtlas();
    // The outline draws shapes 1 to 14 and leaves out 0 and 15, so those two cells of the atlas
    // can hold the tiles' pictures. They are cut once and shared by all tiles.
    const TilePictures tiles{atlas->Cut(AtlasCell(0)), atlas->Cut(AtlasCell(15))};
    for (const Ref<CellModel>& cell : Model->AllCells()) {
        // A cell that is not visible gets no tile, and InitCell gathers nothing from it, such as
        // an exit.
        if (Model->IsVisibleAt(cell->row, cell->col))
            InitCell(cell, tiles);
    }
}

void Grid::InitCell(const Ref<CellModel>& cell, const TilePictures& tiles) {
    CreateTile(cell->row, cell->col, tiles);
    DrawStreaming(*cell);

    // A large item is held by all its cells, and gets its view at the first.
    if (cell->HasAddition() && !Items.Contains(cell->Addition()))
        AddItem(AssetUtility::CreateAddition(cell->Addition(), true));
    // The model is the key: for a 2 x 2 piece the first cell adds the view, and the other three
    // find it in `Items`. This needs AddItem to register the piece before the next cell is looked
    // at.
    if (const Shared<ElementModel> piece = cell->Element; piece && !Items.Contains(piece)) {
        AddItem(AssetUtility::CreateElement(piece, !piece->IsGridUnMasked() && !IsInWindow(*piece)));
        if (piece->Type == ElementType::Lampe)
            m_lampeList.push_back(piece);
        if (piece->Type == ElementType::PowerSupply)
            m_powerSupplyList.push_back(piece);
    }
    // Chains are left out here, since InitChains hands them to ChainController.
    if (cell->HasObstacle() && !cell->HasChain() && !Items.Contains(cell->Obstacle))
        AddItem(AssetUtility::CreateObstacle(cell->Obstacle, !IsInWindow(*cell->Obstacle)));

    if (cell->HasConveyor())
        InitConveyorView(cell->Conveyor_);
    if (cell->HasRoadNode())
        AddRoadNodeView(AssetUtility::CreateRoadNodeView(cell->RoadNodeModel_));
    if (cell->HasDyeRug())
        AddDyeRugView(AssetUtility::CreateDyeRug(cell->DyeRug_, true));
    if (cell->IsFill)
        CreateWater(GetHolder(GridHolderType::Conveyors), cell->Pos());
    // Only noted; InitExit makes the view once all cells are built.
    if (cell->isExit)
        m_exits.push_back(cell);
    if (cell->HasJam)
        AddJamView(cell, AssetUtility::CreateJamView(cell, true));
    // The curtain covers nine cells, so one of them alone makes its view.
    if (cell->IsCellInCurtainLeftCornor()) {
        const Ref<CurtainView> curtain = AssetUtility::CreateCurtain(cell->Curtain);
        curtain->AdjustZOrder(this);
        AddCurtain(cell->Curtain, curtain);
    }
}

void Grid::CreateTile(int row, int col, const TilePictures& tiles) {
    const Ref<SceneObject> tile =
        SceneObject::Create(fmt::format("Tile{}_{}", row, col), GetHolder(GridHolderType::Tiles));
    tile->SetLocalPosition(Vector3(col, row, 0));
    const auto sprite = tile->AddComponent<engine::Sprite>();
    // Row 2, column 3 gives 5 and so the second picture. Comparing with 0 holds for negative sums
    // too, where an odd one leaves -1.
    sprite->SetPicture(tiles[(row + col) % 2 == 0 ? 0 : 1]);
    sprite->SetSortingOrder(kTileSortingOrder);
    GridMask::Mask(*sprite);
}

void Grid::InitConveyorView(const Shared<Conveyor>& conveyor) {
    const Ref<SceneObject> holder = GetHolder(GridHolderType::Conveyors);
    const GridPosition pos = conveyor->Pos;
    const std::string resource = Conveyor::GetConveyorViewResource(conveyor->IsTurn());
    // The fourth argument is true only for a turn that is not clockwise; a straight piece passes
    // false whatever IsClockWise says.
    const Ref<SceneObject> piece = AssetUtility::CreateConveyor(
        resource, pos, conveyor->outDirection, conveyor->IsTurn() && !conveyor->IsClockWise(), conveyor->IsLowered);
    piece->SetName(fmt::format("{}.{}_{}", resource, pos.row, pos.col));
    piece->SetParent(holder, false);
    m_conveyors[pos] = piece->GetOrAddComponent<ConveyorView>();
    m_conveyors[pos]->model = conveyor;

    // A belt that dives under its neighbour runs on for one cell.
    if (!conveyor->IsTeleIn() || !conveyor->IsLowered)
        return;
    const GridPosition next = Step(pos, conveyor->outDirection);
    const std::string straight = Conveyor::GetConveyorViewResource(false);
    // The extra piece is only a picture: it gets no model here and no place in `m_conveyors`, so
    // code that goes through that map does not reach it.
    const Ref<SceneObject> under = AssetUtility::CreateConveyor(straight, next, conveyor->outDirection, false, true);
    under->SetName(fmt::format("{}_under{}_{}", straight, next.row, next.col));
    under->SetParent(holder, false);
}

void Grid::InitScapes() {
    for (const Ref<CellModel>& cell : Model->AllCells()) {
        // Looking only up and right meets each pair of neighbours once: a pair side by side is
        // found from its left cell, not again from its right.
        for (const Vector2& step : {kStepUp, kStepRight}) {
            const Ref<CellModel> other = Model->GetCellAt(Step(cell->Pos(), step));
            // The order guards the last test: both cells must be known as buttons before their
            // elements are read.
            if (!IsButton(cell) || !IsButton(other) || other->Element->SubType != cell->Element->SubType)
                continue;
            const Ref<SceneObject> line = AssetUtility::CreateButtonLine();
            line->SetParent(GetHolder(GridHolderType::Elements), false);
            // Half a step from the cell is the middle of the pair: from column 3, row 2 to the
            // right it is (3.5, 2).
            line->SetLocalPosition({Vector2(cell->col, cell->row) + step / 2.0f, 0.1f});
            line->SetLocalScale({0.8f, 0.8f, 1});
            line->SetLocalEulerAngles({0, 0, step == kStepUp ? 90 : 0});
            buttonLines[{cell->Pos(), other->Pos()}] = line;
        }
    }
}

// On a board that opens with a camera tour, the level controller shows them when that is over.
void Grid::InitOutBubbleNozzles() {
    for (const Shared<OutBubbleNozzleModel>& model : Model->outBubbleNozzles) {
        const Ref<OutBubbleNozzle> nozzle = AssetUtility::CreateOutBubbleNozzle(model, false);
        nozzle->Object()->SetParent(GetHolder(GridHolderType::OutElements), false);
        nozzle->Object()->SetActive(!Model->cameraInfo.HasPreview());
        AddItem(nozzle);
    }
}

void Grid::InitTeleporters() {
    for (const auto& [id, portal] : Model->portals) {
        // A portal with one end missing gets no view at all, not even for the end that exists.
        if (!portal.teleIn || !portal.teleOut)
            continue;
        for (const Ref<CellModel>& end : {portal.teleIn, portal.teleOut})
            AssetUtility::CreatePortal(end)->Object()->SetParent(GetHolder(GridHolderType::OutElements), false);
    }
}

void Grid::InitExit() {
    for (const Ref<CellModel>& cell : m_exits) {
        const Ref<SceneObject> exit = AssetUtility::CreateExit(cell);
        exit->SetParent(GetHolder(GridHolderType::OutElements), false);
        // With no angle the exit stays as CreateExit made it.
        if (const std::optional<float> angle = ExitAngle(cell->rawDirection)) {
            // Half of the direction puts it on the cell's edge: column 4, row 0 and a direction of
            // (0, -1) give (4, -0.5).
            exit->SetLocalPosition({Vector2(cell->col, cell->row) + cell->rawDirection / 2.0f, 0});
            exit->SetLocalEulerAngles({0, 0, *angle});
        }
    }
}

void Grid::InitCornerItems() {
    // The model is tested first, as the checker is read through it. Corner items of other kinds
    // get no grid.
    if (!Model->cornerModel || Model->cornerModel->ItemChecker->BundleType() != ElementType::CottonCandy)
        return;
    CornerItemGrid_ = MakeShared<CornerItemGrid>(GetHolder(GridHolderType::Foams), Model->cornerModel);
    UpdateCornerItemViews(Model->activeRange);
}

void Grid::InitChains() {
    ChainController_ = MakeShared<ChainController>();
    ChainController_->Init(Model, GetHolder(GridHolderType::Obstacles));
}

} // namespace match3
