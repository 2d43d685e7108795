/*
 * Animates a shuffle that the cells already hold: each listed cell leads to its new piece, whose
 * view flies from wherever it stands now to that cell. Start runs ShuffleAnim first, because the
 * wait before Done is the longest swirl that it returns. Swirl only builds a path; Settle runs at
 * the end of each one and undoes the sorting and masking that ShuffleAnim set.
 */
#include "match3/engine/matching/shuffle_cmd.h"

#include "core/extensions/custom_extension.h"
#include "core/wq/math_util.h"
#include "fx/actions/actions.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kOuterRadius = 3;
constexpr float kInnerRadius = 0.9f;
constexpr float kEntryTurn = -30;
constexpr float kNearCentre = 2; // Cells closer than this are thrown less far, and more slowly.
constexpr int kSwirlSortingOrder = 20;

// Degrees from 0 up to 360.
float FullAngle(float degrees) {
    // fmod keeps the sign of its input: -90 becomes 270 only by the addition, while 90 becomes 450
    // and needs the second fmod.
    return std::fmod(std::fmod(degrees, 360.0f) + 360, 360.0f);
}

float DirectionOf(Vector2 offset) {
    return FullAngle(glm::degrees(std::atan2(offset.y, offset.x)));
}

// Out to the ring, more than once round the centre, and with a bounce onto the cell.
FiniteAction Swirl(Vector3 centre, Vector3 from, Vector3 cell) {
    const float startDistance = engine::Distance(centre, from);
    // A piece 6 from the centre gets the factor 0.5 and one 1.5 away gets 2, so the Lerp has to
    // run past its end point. At distance 0 both ends coincide, and the guard only avoids the
    // division.
    const Vector3 onRing =
        MathUtil::Lerp(centre, from, startDistance == 0 ? kOuterRadius : kOuterRadius / startDistance);
    const Vector3 entry = centre + Vector3(engine::Rotated(onRing - centre, kEntryTurn), 0);

    const float distance = engine::Distance(centre, cell);
    const float divisor = distance == 0 ? 1 : distance;
    const bool isNear = divisor < kNearCentre;
    const auto along = [&](float t) { return MathUtil::Lerp(centre, cell, t); };
    // A cell 1 away is overshot to 1.54, one 4 away to 4.4; the last moves swing the latter
    // through 4.2 and 3.8 before it rests at 4.
    const Vector3 thrownTo = along(std::max(distance, isNear ? 1.4f : 2.0f) / divisor * 1.1f);

    const float startAngle = DirectionOf(entry - centre);
    // From 90 to 30 degrees this gives 60 + 360 = 420, and turning by -420 ends at -330, which is
    // 30 again.
    const float turn = FullAngle(startAngle - DirectionOf(thrownTo - centre)) + 360;
    return KKSequence(KDelayTime(0.6f), KKEaseIn(KKMoveTo(0.25f, entry), 1),
                      KKRotateMoveRoundTo(1.4f, kInnerRadius, kOuterRadius, centre, startAngle, -turn),
                      KKSpawn(KKRotateTo(0.12f, Vector3(0)), KKMoveTo(isNear ? 0.4f : 0.25f, thrownTo)),
                      KKMoveTo(0.06f, along(1.05f)), KKMoveTo(0.23f, along(0.95f)), KKMoveTo(0.23f, cell));
}

void Settle(const Ref<Element>& view, bool wasMasked) {
    view->Object()->SetLocalEulerAngles(Vector3(0));
    view->ResetPosition();
    Running::Board().ResetItemZOrder(view);
    CustomExtension::SetSortingLayer(view->Object(), "Default");
    CustomExtension::SetSortingOrder(view->Object(), 0);
    view->SetIsGridMasked(wasMasked);
}

} // namespace

void ShuffleCmd::Start() {
    const GridViewport& viewport = Running::Controller().gridCamera->Viewport;
    const Vector3 centre{viewport.centerX, viewport.centerY, 0};
    const float duration = ShuffleAnim(centre);

    // On the controller's object, so that they end with the level.
    const Ref<LevelController> controller = LevelController::Current();
    CustomActionExtension::RunActions(
        controller, KDelayTime(0.2f), WqCallFunc([centre] { Running::Effects().ShowShuffleElim(centre); }),
        KDelayTime(0.25f), WqCallFunc([centre] { Running::Effects().ShowShuffleHoleElim(centre); }));
    KDelayTime untilSettled(0);
    untilSettled.SetDuration(duration);
    // The captured share keeps the command alive until the delay has passed; with no views that
    // delay is 0.
    CustomActionExtension::RunActions(controller, untilSettled, WqCallFunc([self = Share(this)] { self->Done(); }));
    Running::PlaySound(AudioManager::shuffle);
}

float ShuffleCmd::ShuffleAnim(Vector3 centre) const {
    float longest = 0;
    for (const Ref<CellModel>& cell : m_shuffleList) {
        const Ref<Element> view = Running::ViewOf(cell->Element);
        if (!view) {
            continue;
        }
        // Read before the mask is cleared, since Settle has to give back the old value.
        const bool wasMasked = view->isGridMasked();
        view->SetIsGridMasked(false);
        CustomExtension::SetSortingLayer(view->Object(), "Grid");
        CustomExtension::SetSortingOrder(view->Object(), kSwirlSortingOrder);

        const Vector3 from{Vector2(view->Object()->LocalPosition()), 0};
        const FiniteAction swirl = Swirl(centre, from, PlaceOf(cell->Pos()));
        CustomActionExtension::RunActions(view, swirl, WqCallFunc(view.Get(), [=] { Settle(view, wasMasked); }));
        longest = std::max(longest, swirl->Duration());
    }
    return longest;
}

} // namespace match3
