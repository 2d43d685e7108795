/*
 * Neither setup step builds anything; each only reports its own label through Pending.
 */
#include "match3/view/grid.h"

namespace match3 {

void Grid::InitLampeRoads() {
    Pending("match3: light roads");
}

void Grid::InitToyTrain() {
    Pending("match3: toy train");
}

} // namespace match3
