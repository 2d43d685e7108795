#pragma once

#include "match3/level/level_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {

// The views of a piece and of its cover, which move as one. Either may be missing.
struct LevelController::PieceViews {
    Ref<Element> element;
    Ref<Obstacle> obstacle;

    void ForEach(const auto& action) const {
        if (element)
            action(element);
        if (obstacle)
            action(obstacle);
    }
    void ShowStill() const {
        ForEach([](const auto& view) { view->ShowStillAnim(); });
    }
    void ResetDepth() const {
        ForEach([](const auto& view) { Grid::Current()->ResetItemZOrder(view); });
    }
    void Raise() const {
        ForEach([](const auto& view) { Current()->UpView(view); });
    }
};

} // namespace match3
