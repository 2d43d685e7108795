#include "match3/view/grid.h"

#include "engine/core/pending.h"

namespace match3 {

void Grid::AddItem(const Ref<ItemView>&) {
    engine::Pending("match3: views");
}

void Grid::DestroyItem(const Ref<ItemView>&, bool) {
    engine::Pending("match3: views");
}

Ref<Addition> Grid::GetAddition(const Shared<AdditionModel>&) const {
    engine::Pending("match3: views");
    return {};
}

void Grid::RemoveCollection(const std::string&) {
    engine::Pending("match3: views");
}

} // namespace match3
