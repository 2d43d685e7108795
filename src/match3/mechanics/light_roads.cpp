/*
 * Tracks which cells are lit and decides which bulbs can draw power through them. A cleared piece
 * marks its cell as pending; the later check on the grid first settles pending cells as lit or
 * dark, and then lights the linked bulbs and uses up their roads. ShortestRoad answers every
 * question about links from the map as it stands, so the order of these steps decides the result.
 */
#include "match3/mechanics/light_roads.h"

#include "core/wq/model_binder.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr std::string_view kLitSkin = "Lampe_on";
constexpr int kRoadBound = 99;

// Nothing flies to the goal, so its icon is told at once.
void CountBulb() {
    LevelModel& level = Running::Level();
    const int index = level.TryAddElimItemToTargets(ItemType::Element, ToInt(ElementType::Lampe), ElementColor::None);
    // The index is negative when no goal took the bulb, and then there is no icon to tell.
    if (index >= 0)
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargets,
                                   TargetModelChangeInfo{level.targets.at(index), -1, true});
}

} // namespace

void Grid::InitLampeRoads() {
    m_lightRoads =
        MakeShared<LightRoads>(Model.Get(), GetHolder(GridHolderType::Tiles), m_lampeList, m_powerSupplyList);
}

void Grid::LightRoad(const ElementModel& cleared) {
    // A pending value goes into the map only. The road piece stays as it is until CheckRoadLight
    // confirms the cell.
    if (m_lightRoads)
        m_lightRoads->LightRoad(cleared.Position(), true, LightRoads::kPending);
}

void Grid::CheckLightRoadLinked() {
    if (!m_lightRoads)
        return;
    m_lightRoads->CheckRoadLight();
    m_lightRoads->CheckLightRoadLinked();
}

LightRoads::LightRoads(Ref<GridModel> grid, const Ref<SceneObject>& tiles, Pieces lampes, Pieces powerSupplies)
    : m_grid(std::move(grid)),
      m_lampeList(std::move(lampes)),
      m_powerSupplyList(std::move(powerSupplies)),
      m_lightRoadMap(m_grid->rowSpan(), std::vector<int>(m_grid->colSpan(), kDark)) {
    for (const Ref<CellModel>& cell : m_grid->AllCells()) {
        // Cells skipped here get no road piece, and LightRoad ignores a cell without one. That is
        // why a supply, set to lit just below, can never go dark.
        if (cell->isShaft || !cell->HasElement() || cell->HasElement(ElementType::Lampe))
            continue;
        if (cell->HasElement(ElementType::PowerSupply)) {
            ValueAt(cell->Pos()) = kLit;
            continue;
        }
        const Ref<SceneObject> piece = m_roadPieces[cell->Pos()] = AssetUtility::CreateLightRoad();
        piece->SetParent(tiles->Find(fmt::format("Tile{}_{}", cell->row, cell->col)), false);
        piece->SetLocalScale({0.5f, 0.5f, 1});
        piece->SetLocalPosition({0, 0, -0.1f});
        GridMask::Mask(piece);
        piece->SetActive(false);
    }
}

int& LightRoads::ValueAt(GridPosition cell) {
    // The map starts at the board's first row and column. With a first row of 2, row 5 is found at
    // index 3.
    return m_lightRoadMap.at(cell.row - m_grid->range.minRow).at(cell.col - m_grid->range.minCol);
}

std::vector<GridPosition> LightRoads::ShortestRoad(GridPosition from, int bound) const {
    const GridPosition origin{m_grid->range.minRow, m_grid->range.minCol};
    std::vector<GridPosition> road;
    for (const Shared<ElementModel>& supply : m_powerSupplyList) {
        PathFind search;
        // A covered supply gives no power. The bound shrinks with each road found, and a road of
        // equal length is turned down: for lengths 7, 5 and 5, the first road of 5 wins.
        if (m_grid->GetCellAt(supply->Position())->HasObstacle() ||
            !search.AStarSearch(m_lightRoadMap, from.row - origin.row, from.col - origin.col, supply->Row - origin.row,
                                supply->Col - origin.col) ||
            search.astarPathCount >= bound)
            continue;
        bound = search.astarPathCount;
        road.clear();
        for (const Vector2Int& point : search.astarPathList)
            road.push_back(origin.Add(point.x, point.y));
    }
    return road;
}

bool LightRoads::CheckLinkWithPower(const std::vector<Ref<CellModel>>& cells) const {
    const auto isLinked = [this](const Ref<CellModel>& cell) {
        return !cell->HasObstacle() && CheckLinkWithPower(cell->Pos());
    };
    return cells.size() >= 3 && std::ranges::any_of(cells, isLinked);
}

bool LightRoads::CheckLinkWithPower(const Pieces& elements) const {
    std::vector<Ref<CellModel>> cells;
    for (const Shared<ElementModel>& element : elements)
        cells.push_back(m_grid->GetCellAt(element->Position()));
    return CheckLinkWithPower(cells);
}

void LightRoads::LightRoad(GridPosition cell, bool light, int value) {
    if (!m_roadPieces.contains(cell))
        return;
    if (value == kLit)
        m_roadPieces.at(cell)->SetActive(light);
    ValueAt(cell) = light ? value : kDark;
}

void LightRoads::UnLightAllUnlinkedRoad() {
    for (const auto& [cell, piece] : m_roadPieces) {
        // A cell without a link lies on no other cell's road to a supply, so darkening it cuts
        // nothing off. LightRoad changes the values and not the map of pieces, which keeps this
        // loop valid.
        if (ValueAt(cell) == kLit && !CheckLinkWithPower(cell))
            LightRoad(cell, false, kLit);
    }
}

void LightRoads::CheckRoadLight() {
    for (const auto& [cell, piece] : m_roadPieces) {
        // Both lit and pending cells are checked, so a cell that was lit earlier goes dark if it
        // has lost its link.
        if (ValueAt(cell) != kDark)
            LightRoad(cell, CheckLinkWithPower(cell), kLit);
    }
}

void LightRoads::CheckLightRoadLinked() {
    for (const Shared<ElementModel>& bulb : m_lampeList) {
        const Ref<Element> view = Running::ViewOf(bulb);
        // The skin also serves as the record of which bulbs are lit, so a bulb is not counted
        // twice. A covered bulb is passed over and can be lit by a later check.
        if (!view || view->animSkin() == kLitSkin || m_grid->GetCellAt(bulb->Position())->HasObstacle())
            continue;
        // A road of 99 cells or more is not accepted.
        const std::vector<GridPosition> road = ShortestRoad(bulb->Position(), kRoadBound);
        if (road.empty())
            continue;
        view->SetAnimSkin(kLitSkin);
        for (const GridPosition cell : road) {
            // The road includes both ends, but bulb and supply have no road piece and are left
            // alone. Road cells that hold no element keep their light.
            if (m_grid->GetCellAt(cell)->HasElement())
                LightRoad(cell, false, kLit);
        }
        CountBulb();
        // The used road may have carried other cells, so these go dark before the next bulb is
        // tried. When two bulbs depend on one road, the earlier in the list gets it.
        UnLightAllUnlinkedRoad();
    }
}

} // namespace match3
