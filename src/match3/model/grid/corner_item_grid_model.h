#pragma once

#include <bit>
#include <map>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class GridModel;

// Tells which cells belong to a mass that is drawn on the corners between cells.
class CornerItemChecker {
public:
    explicit CornerItemChecker(Ref<GridModel> grid) : m_grid(std::move(grid)) {}
    virtual ~CornerItemChecker() = default;

    virtual bool VerifyCornerItem(int row, int col) const = 0;
    virtual Ref<SceneObject> CreateCornerItem(int id) const = 0;
    virtual ElementType BundleType() const = 0;

protected:
    Ref<GridModel> m_grid;
};

// The foam of cotton candy.
class FoamCornerItemChecker : public CornerItemChecker {
public:
    using CornerItemChecker::CornerItemChecker;

    bool VerifyCornerItem(int row, int col) const override;
    Ref<SceneObject> CreateCornerItem(int id) const override;
    ElementType BundleType() const override { return ElementType::CottonCandy; }
};

// A code for each corner point that says which of the four cells around it belong to the mass: 1 upper left,
// 2 upper right, 4 lower left, 8 lower right. The point (row, col) is the lower-left corner of that cell.
class CornerItemGridModel {
public:
    explicit CornerItemGridModel(Shared<CornerItemChecker> checker) : ItemChecker(std::move(checker)) {}

    const Shared<CornerItemChecker> ItemChecker;

    // Works out the codes of all corners of these cells.
    void Refresh(const GridRange& range);
    int GetItemID(GridPosition point) const;
    // The points whose code is not 0.
    const std::map<GridPosition, int>& Items() const { return m_cornerItemID; }
    // Whether a code stands for the lone corner of one cell, or for nothing.
    static bool IsIdAngle(int id) { return std::popcount(static_cast<unsigned>(id)) <= 1; }

private:
    std::map<GridPosition, int> m_cornerItemID;
};

} // namespace match3
