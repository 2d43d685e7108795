/*
 * Lets a command treat a cell's piece and its cover as one when it places, animates or masks them.
 * The views are looked up once, on construction, and each call passes over those that do not
 * exist.
 */
#include "match3/mechanics/cell_views.h"

#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {

// The views stay with this object even if the models move to other cells later, which
// MoveClimberCmd relies on.
CellViews::CellViews(const CellModel& cell)
    : element(Running::ViewOf(cell.Element)), obstacle(Running::Board().GetObstacle(cell.Obstacle)) {}

void CellViews::PlaceAt(Vector2 place) const {
    for (const Ref<ItemView>& view : All()) {
        // Only x and y change, so the drawing depth survives the move.
        view->Object()->SetLocalPosition({place, view->Object()->LocalPosition().z});
    }
}

void CellViews::ShowMove(Vector2 direction, float startTime) const {
    if (element) {
        element->ShowMoveAnim(false, direction, startTime);
    }
    if (obstacle) {
        obstacle->ShowMoveAnim(false, direction, startTime);
    }
}

void CellViews::ShowRise(Vector2 direction, float startTime) const {
    if (element) {
        element->ShowBubbleMove(direction, startTime);
    }
    if (obstacle) {
        obstacle->ShowBubbleMove(direction, startTime);
    }
}

void CellViews::ShowStill() const {
    if (element) {
        element->ShowStillAnim();
    }
    if (obstacle) {
        obstacle->ShowStillAnim();
    }
}

void CellViews::Mask() const {
    for (const Ref<ItemView>& view : All()) {
        view->SetIsGridMasked(true);
    }
}

void CellViews::FollowMaskRule() const {
    const GridCamera& camera = *GridCamera::Current();
    for (const Ref<ItemView>& view : All()) {
        // The exemption belongs to the piece alone: a cover over it still follows the camera.
        const bool isNeverMasked = view.Is<Element>() && element->element()->IsGridUnMasked();
        view->SetIsGridMasked(!isNeverMasked && (camera.IsMoving || !camera.Viewport.IsIn(view->row(), view->col())));
    }
}

std::vector<Ref<ItemView>> CellViews::All() const {
    std::vector<Ref<ItemView>> views{element, obstacle};
    std::erase_if(views, [](const Ref<ItemView>& view) { return !view; });
    return views;
}

} // namespace match3
