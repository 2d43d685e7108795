#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class CollectionModel;
class ElementModel;

// A mouse, the cell that it hides in and the box over it.
class MouseModel {
public:
    MouseModel(Shared<CollectionModel> mouse, Ref<CellModel> cell, Shared<ElementModel> element)
        : mouse(std::move(mouse)), cell(std::move(cell)), element(std::move(element)) {}

    Shared<CollectionModel> mouse;
    Ref<CellModel> cell;
    Shared<ElementModel> element;
};

// Sends startled mice to new boxes, and catches those that have none left.
class MiceHelper {
public:
    // The box over a mouse was hit; with `collect`, by the spoon.
    void MouseTouched(const Shared<MouseModel>& model, bool collect);
    void Update();
    void ClearWildMouse();
};

} // namespace match3
