#pragma once

#include "engine/prelude.h"

namespace match3 {

class Addition;
class AdditionModel;
class ItemView;

// The view of one board.
class Grid : public Component {
public:
    void AddItem(const Ref<ItemView>& view);
    // A missing view is ignored.
    void DestroyItem(const Ref<ItemView>& view, bool putInPool);
    Ref<Addition> GetAddition(const Shared<AdditionModel>& model) const;
    // Forgets the collection view that is stored under "row_col".
    void RemoveCollection(const std::string& name);
};

} // namespace match3
