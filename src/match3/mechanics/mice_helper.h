#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class CollectionModel;
class ElementModel;

// A mouse that has been startled out of its box.
class MouseModel {
public:
    MouseModel(Shared<CollectionModel> mouse, Ref<CellModel> cell, Shared<ElementModel> element)
        : collectionModel(std::move(mouse)), fromCell(std::move(cell)), fromElement(std::move(element)) {}

    Shared<CollectionModel> collectionModel;
    Ref<CellModel> fromCell;
    Shared<ElementModel> fromElement; // The piece whose hit set it off.
    Ref<CellModel> toCell;            // Empty until it runs.
    bool isValid = true;              // No newer entry stands for the same mouse.

    std::string ToString() const;
};

// Sends startled mice to new boxes, and catches those that have none left.
class MiceHelper {
public:
    // The box over a mouse was hit; with `collect`, by the spoon.
    void MouseTouched(const Shared<MouseModel>& model, bool collect);
    void Update() { CheckIdleMouse(); }
    void RemoveWildMouse(const Shared<MouseModel>& model) { std::erase(m_wildMice, model); }
    void ClearWildMouse() { m_wildMice.clear(); }

private:
    void CheckIdleMouse();
    void CollectMouse(const Shared<MouseModel>& mouse);
    // A free box next door, or else its own. Empty when there is nowhere to hide.
    static Ref<CellModel> TryFindMouseTarget(const Ref<CellModel>& fromCell);

    std::vector<Shared<MouseModel>> m_wildMice;
};

} // namespace match3
