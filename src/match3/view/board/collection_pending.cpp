/*
 * Reports both collection operations of Grid as pending: the lookup yields null, and the removal
 * changes nothing.
 */
#include "match3/view/board/fixture_views.h"

#include "match3/view/grid.h"

namespace match3 {

Ref<Collection> Grid::GetCollection(const Shared<CollectionModel>&) const {
    Pending("match3: collections");
    return nullptr;
}

void Grid::TryRemoveMouseCollection(const Shared<CollectionModel>&) {
    Pending("match3: collections");
}

} // namespace match3
