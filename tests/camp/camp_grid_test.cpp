/*
 * Checks the camp's grid arithmetic: cell indices, the bounded grid that stores values by index,
 * the transform between cells and world positions, and the staging tool that snaps an object to
 * the grid. The tests build on one another's subject, from whole cells to fractional grid
 * coordinates, but share no fixture state of their own. Expected values are mostly worked out by
 * hand or from the transform's coefficients.
 */
#include "camp/world/qz_grid.h"
#include "camp/world/qz_isometric.h"
#include "camp/world/staging_tool.h"
#include "support/engine_test.h"

namespace {

using CampGrid = EngineTest;
using testing::ElementsAre, testing::IsEmpty, testing::FloatNear;

// The range is half open: from is visited and to is not, so {1, 5} to {3, 6} gives x 1 and 2 in
// row 5.
std::vector<QzIndex> Visited(QzIndex from, QzIndex to) {
    std::vector<QzIndex> seen;
    QzIndex::Enumerate(from, to, [&](QzIndex index) { seen.push_back(index); });
    return seen;
}

TEST_F(CampGrid, IndicesAddCompareHashAndPrintByTheirComponents) {
    const QzIndex a{3, 7}, b{2, -3};
    EXPECT_EQ(a + b, QzIndex(5, 4));
    EXPECT_EQ(a - b, QzIndex(1, 10));
    EXPECT_NE(a, b);
    EXPECT_EQ(a.ToString(), "(3, 7)");
    // The value fits x times 397 xored with y: 794 xor -3 is -793, where adding would give 791.
    EXPECT_EQ(b.GetHashCode(), -793);
    EXPECT_EQ(QzIndex(2, -3).GetHashCode(), b.GetHashCode());
    EXPECT_EQ(QzIndex(-1, 0).GetHashCode(), -397);
    // Wraps rather than overflowing.
    EXPECT_EQ(QzIndex(0x7fffffff, 0).GetHashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u));
    EXPECT_EQ(a.ToVector2(), engine::Vector2(3, 7));
}

TEST_F(CampGrid, EnumeratingGoesRowByRowAndAnEmptyRangeCallsNothing) {
    EXPECT_THAT(Visited({0, 0}, {2, 2}), ElementsAre(QzIndex(0, 0), QzIndex(1, 0), QzIndex(0, 1), QzIndex(1, 1)));
    EXPECT_THAT(Visited({1, 5}, {3, 6}), ElementsAre(QzIndex(1, 5), QzIndex(2, 5)));
    EXPECT_THAT(Visited({2, 0}, {2, 4}), IsEmpty());
    // An end that lies before the start, here row 1 against row 3, counts as empty.
    EXPECT_THAT(Visited({0, 3}, {4, 1}), IsEmpty());
}

TEST_F(CampGrid, ReadsOutsideGiveTheDefaultAndWritesOutsideAreIgnored) {
    QzGrid<int> grid(3, 2);
    // The added 1 keeps 0 out of the grid, so a read of 0 below can only be the default.
    grid.Init([](QzIndex index) { return 10 * index.y + index.x + 1; });
    EXPECT_EQ(grid.Get({2, 1}), 13);
    for (const QzIndex outside : {QzIndex(-1, 0), QzIndex(0, -1), QzIndex(3, 0), QzIndex(0, 2)}) {
        EXPECT_FALSE(grid.InBounds(outside)) << outside.ToString();
        EXPECT_EQ(grid.Get(outside), 0) << outside.ToString();
        // The values listed afterwards show that no such write landed in a neighbouring cell.
        grid.Set(outside, 99);
    }
    std::vector<int> values;
    grid.Enumerate([&](QzIndex, int value) { values.push_back(value); });
    EXPECT_THAT(values, ElementsAre(1, 2, 3, 11, 12, 13));

    // Four rows without a column still hold no cell.
    QzGrid<bool> flags(QzIndex{0, 4});
    int calls = 0;
    flags.Enumerate([&](QzIndex, bool) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(CampGrid, AGridOverRowsTakesItsSizeFromThemAndASetSizeLeavesTheStorage) {
    QzGrid<std::string> grid(std::vector<std::vector<std::string>>{{"a", "b", "c"}, {"d", "e", "f"}});
    EXPECT_EQ(grid.dimensions(), QzIndex(3, 2));
    // The storage is indexed by row first, so x 0 and y 1 is the first entry of the second row.
    EXPECT_EQ(grid.Get({0, 1}), "d");
    grid.SetDimensions({5, 5});
    EXPECT_EQ(grid.data.size(), 2u);
    EXPECT_EQ(grid.Get({4, 4}), ""); // within the size, beyond the storage
    grid.Set({4, 4}, "x");
    EXPECT_EQ(grid.Get({4, 4}), "");
    EXPECT_EQ(QzGrid<int>().dimensions(), QzIndex::zero);
}

TEST_F(CampGrid, TheTransformMapsCellsAndEveryConstructionSetsTheDeterminant) {
    const QzIsometric camp = QzIsometric::Camp();
    EXPECT_THAT(QzIsometric::AD_minus_BC, FloatNear(0.8770068f, 1e-6f));
    const engine::Vector3 centre = camp.GetPosition3D({2.5f, 3.5f});
    EXPECT_THAT(centre.x, FloatNear(1.2146943f * 2.5f - 0.47812435f * 3.5f, 1e-5f));
    EXPECT_THAT(centre.y, FloatNear(0.2584456f * 2.5f + 0.6202694f * 3.5f, 1e-5f));
    // Depth follows height: z repeats y.
    EXPECT_EQ(centre.z, centre.y);
    EXPECT_EQ(camp.GetPosition2D({1, 0}), engine::Vector2(camp.A, camp.C));

    // The determinant is shared by the whole class, so this construction replaces the camp's value
    // with 2 * 3 - 1 * 1 = 5. The camp's has to be checked before it.
    const QzIsometric other(2, 1, 1, 3);
    EXPECT_EQ(QzIsometric::AD_minus_BC, 5);
    EXPECT_EQ(other.ToString(), "(A: 2, B: 1, C: 1, D: 3)");
    EXPECT_EQ(QzDestination(centre).position, centre);
}

TEST_F(CampGrid, StagingSnapsToCellCentresAlongOddSidesAndToCornersAlongEvenOnes) {
    using Staging = StagingTool_CenterOnGridScript;
    struct Case {
        float coord;
        int tiles;
        float snapped;
    };
    // Odd sides take the floor plus a half, so -0.3 lies in the cell from -1 to 0 and gives -0.5,
    // where truncation would give 0.5. Even sides take the nearest whole number, and the tie at
    // 0.5 goes to 0.
    for (const auto [coord, tiles, snapped] :
         {Case{2.2f, 1, 2.5f}, Case{2.9f, 3, 2.5f}, Case{-2.2f, 1, -2.5f}, Case{-0.3f, 1, -0.5f}, Case{2.3f, 2, 2},
          Case{2.7f, 2, 3}, Case{-2.3f, 2, -2}, Case{-2.7f, 4, -3}, Case{0.5f, 2, 0}}) {
        EXPECT_EQ(Staging::SnapAlong(coord, tiles), snapped) << coord << " over " << tiles;
    }

    const engine::Vector2 grid{3.25f, -1.75f};
    const engine::Vector2 world = Staging::MapGridToWorld(grid);
    EXPECT_EQ(world, QzIsometric::Camp().GetPosition2D(grid));
    EXPECT_THAT(Staging::MapWorldToGrid(world).x, FloatNear(grid.x, 1e-5f));
    EXPECT_THAT(Staging::MapWorldToGrid(world).y, FloatNear(grid.y, 1e-5f));

    const auto staging = SceneObject::Create("Fountain")->AddComponent<Staging>();
    // Only this side is made even: 4.8 snaps to the corner at 5, while 1.2 along the other side
    // snaps to the centre at 1.5.
    staging->m_tilesWide = 2;
    staging->Object()->SetPosition({Staging::MapGridToWorld({4.8f, 1.2f}), 7});
    staging->SnapToGameGrid();
    const engine::Vector2 placed = Staging::MapWorldToGrid({staging->X(), staging->Y()});
    EXPECT_THAT(placed.x, FloatNear(5, 1e-4f));
    EXPECT_THAT(placed.y, FloatNear(1.5f, 1e-4f));
    EXPECT_EQ(staging->Z(), 7);

    // In the game it takes itself off, and leaves the object where it stands.
    Tick();
    EXPECT_FALSE(staging);
}

} // namespace
