/*
 * Holds the shared steps of a flight over the board: working out its length in time, lifting and
 * launching the view, giving it a trail, and undoing the sorting afterwards. The caller takes the
 * seconds from FlightSeconds, and may adjust them, before it passes them to the flight and the
 * trail.
 */
#include "match3/mechanics/views/board_flight.h"

#include "core/extensions/custom_extension.h"
#include "match3/engine/running.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {

// Blends by squared distance, so nearby targets differ little. With 1 and 1.8 s, a target four
// cells away gives (16 - 1) / 119 = 0.126, hence about 1.1 s.
float FlightSeconds(GridPosition from, GridPosition to, float shortest, float longest) {
    return engine::Lerp(shortest, longest, (engine::LengthSquared(PlaceOf(to) - PlaceOf(from)) - 1) / 119);
}

void FlyAcrossBoard(const Ref<Element>& view, Vector2 target, float seconds, std::string_view curve, int sortingOrder,
                    std::function<void()> landed) {
    const Ref<SceneObject> object = view->Object();
    view->SetIsGridMasked(false);
    view->ResetPosition();
    Running::Board().SetBetweenItemTopAndEffect(object);
    CustomExtension::SetSortingLayer(object, "AboveGrid");
    CustomExtension::SetSortingOrder(object, sortingOrder);

    // The curve takes an offset, not a target. It is measured only after the view has been reset
    // and moved to its new place in the scene, since both steps can change the local position.
    const Vector2 way = target - Vector2(object->LocalPosition());
    AnimCurveInfo flight(object, way.x, way.y, 1, 1, seconds);
    flight.endCallBack = std::move(landed);
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight), curve);
}

Ref<SceneObject> AttachKeyTrail(const Ref<Element>& view, float seconds) {
    return Running::Effects().DoShowEffectAndDestroy("Effects/Particle/door/key_flying", Vector3(0), seconds, 1,
                                                     view->Object());
}

// Accepts a null trail, and leaves alone one that hangs on another parent. Once unparented, the
// trail no longer depends on the view's object.
void DetachTrail(const Ref<SceneObject>& trail, const Ref<Element>& view) {
    if (trail && trail->Parent() == view->Object())
        trail->SetParent(nullptr);
}

// Undoes only the sorting layer and order. The grid mask that FlyAcrossBoard switched off stays
// off.
void RestoreSorting(const Ref<Element>& view) {
    CustomExtension::SetSortingLayer(view->Object(), "Default");
    CustomExtension::SetSortingOrder(view->Object(), 0);
}

} // namespace match3
