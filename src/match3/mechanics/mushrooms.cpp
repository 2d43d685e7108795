/*
 * Lowers SubType by one for the little mushrooms that the grid returns and refreshes their views;
 * the result is false when there were none.
 */
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/element.h"

namespace match3 {

bool Engine::LittleMushroomGrowUp() {
    const Pieces mushrooms = Grid->GetAllLittleMushroomModels();
    for (const Piece& mushroom : mushrooms) {
        --mushroom->SubType;
        if (const Ref<Element> view = Running::ViewOf(mushroom)) {
            view->UpdateView();
        }
    }
    return !mushrooms.empty();
}

} // namespace match3
