/*
 * Tracks the cells that still hide a collectible lying under the board's pieces or layers. Create
 * gathers the covered cells into m_cellPos, CleanAddition takes them out one by one, and the
 * collectible is free once the set is empty. MoveTo carries the set along with the anchor.
 */
#include "match3/model/items/collection_model.h"

#include "match3/model/grid/grid_model.h"

namespace match3 {
namespace {

std::string NameAt(int row, int col) {
    return fmt::format("Collection.{}_{}", row, col);
}

} // namespace

Shared<CollectionModel> CollectionModel::Create(const CollectionConfig& config, const Ref<const GridModel>& grid) {
    const auto collection = MakeShared<CollectionModel>(config);
    // Without a grid, the set of covered cells stays empty.
    if (!grid) {
        return collection;
    }
    for (const Ref<CellModel>& cell : grid->CellsIn(collection->Range())) {
        if (collection->IsCoveredBy(*cell)) {
            collection->m_cellPos.insert(cell->Pos());
        }
    }
    return collection;
}

CollectionModel::CollectionModel(const CollectionConfig& config)
    : Type(config.type),
      Row(config.row),
      Col(config.col),
      RowSpan(config.rowSpan),
      ColSpan(config.colSpan),
      Dir(config.dir),
      Occurrence(config.occurrence),
      name(NameAt(Row, Col)) {}

bool CollectionModel::IsCoveredBy(const CellModel& cell) const {
    // A toy is hidden by any addition, an antique only by its box. Other types are never covered.
    return IsToy() ? cell.HasAddition() : Type == CollectionType::Antique && cell.HasElement(ElementType::AntiqueBox);
}

void CollectionModel::MoveTo(GridPosition anchor) {
    // Iterates over the old set while filling a new one, so no position is shifted twice. Moving
    // from row 2 to row 5 turns row 3 into 6. Row and Col must change only afterwards, as the
    // offset is measured from them.
    for (const GridPosition pos : std::exchange(m_cellPos, {})) {
        m_cellPos.insert(pos.Add(anchor.row - Row, anchor.col - Col));
    }
    Row = anchor.row;
    Col = anchor.col;
    RefreshName();
}

void CollectionModel::RefreshName() {
    name = NameAt(Row, Col);
    if (Type == CollectionType::Antique) {
        // An antique is tied to its anchor cell alone, which replaces whatever MoveTo has just
        // shifted.
        m_cellPos = {Pos()};
    }
}

bool CollectionModel::ContainCell(const Ref<CellModel>& cell) const {
    return cell && m_cellPos.contains(cell->Pos());
}

bool CollectionModel::CleanAddition(const Ref<CellModel>& cell) {
    if (!cell) {
        return false;
    }
    m_cellPos.erase(cell->Pos());
    // Once the set is empty, a further call reports true again, even for a cell that was never in
    // it.
    return m_cellPos.empty() && (IsToy() || Type == CollectionType::Antique);
}

std::string CollectionModel::GetResource() const {
    if (Type == CollectionType::Antique) {
        return "SpineAntique";
    }
    return IsToy() || Type == CollectionType::Mice ? EnumName(Type) : std::string();
}

} // namespace match3
