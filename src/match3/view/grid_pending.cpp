#include "match3/view/grid.h"

namespace match3 {

void Grid::InitLampeRoads() {
    Pending("match3: light roads");
}

void Grid::InitCollections() {
    Pending("match3: collections");
}

void Grid::RemoveCollection(const std::string&) {
    Pending("match3: collections");
}

void Grid::InitToyTrain() {
    Pending("match3: toy train");
}

} // namespace match3
