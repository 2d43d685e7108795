#pragma once

#include <set>

#include "match3/model/config/layer_configs.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class GridModel;

// A toy, an antique or a mouse under a rectangle of cells. A toy or an antique is collected once it lies bare.
class CollectionModel : public engine::SharedObject {
public:
    // With a grid, it remembers the cells that cover it.
    static Shared<CollectionModel> Create(const CollectionConfig& config, const Ref<const GridModel>& grid = nullptr);
    explicit CollectionModel(const CollectionConfig& config);

    const CollectionType Type;
    int Row; // The anchor, which conveyors move.
    int Col;
    int RowSpan;
    int ColSpan;
    Vector2 Dir;
    OccurrenceType Occurrence;
    bool isCollected = false;
    std::string name;

    GridPosition Pos() const { return {Row, Col}; }
    GridRange Range() const { return {Row, Col, RowSpan, ColSpan}; }

    // Takes the cells that still cover it along.
    void MoveTo(GridPosition anchor);
    // To be called after the anchor has moved.
    void RefreshName();
    // Whether the cell still covers it.
    bool ContainCell(const Ref<CellModel>& cell) const;
    // Notes that the cell is bare, and tells whether the collection is complete.
    bool CleanAddition(const Ref<CellModel>& cell);
    // The name of its view; empty for a type without one.
    std::string GetResource() const;

private:
    bool IsToy() const { return Type == CollectionType::ToyUnicorn || Type == CollectionType::ToyDuck; }
    bool IsCoveredBy(const CellModel& cell) const;

    std::set<GridPosition> m_cellPos;
};

} // namespace match3
