// How a piece that a goal asks for leaves for the top bar.

#include "core/extensions/custom_extension.h"
#include "core/wq/model_binder.h"
#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/mechanics/views/element_lawnmower.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/elements/alarm_clock_number.h"
#include "match3/view/elements/element_marked_jelly.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

using enum ElementType;

const Vector3 kOutOfSight{-9999, -9999, 0};

// Those that leave a sparkle at their cell, and those that a trail can follow.
const std::vector kElemCollectWithEffect{CupCake, Waffle,      Climber, Alternater,
                                         Clock,   CuckooClock, Statue,  TrainCarriage};
// Lamp is left out on purpose of the lookup: ShowCollectFlyEffect tests for it separately, as it
// has a trail of its own.
const std::vector kElemFlyWithEffect{CupCake, Waffle,      Climber, Alternater, Button,    Clock,       Umbrella,
                                     Table,   CuckooClock, Door,    Statue,     Telephone, MarkedJelly, TrainCarriage};

// With thenLoop set, the first clip is followed by that one in a loop; null leaves the first clip
// alone.
struct CollectClip {
    ElementType type;
    const char* name;
    bool loop;
    const char* thenLoop = nullptr;
};

// A type without a row, such as Button or Statue, flies without a clip of its own. A Climber plays
// "Balloon_show" once and then loops "Balloon_flying".
constexpr CollectClip kCollectClips[] = {
    {CupCake, "Cake_show", false},  {Climber, "Balloon_show", false, "Balloon_flying"},
    {EndlessWell, "3", false, "4"}, {Alternater, "safe_show", false},
    {Clock, "show", false},         {Umbrella, "fly", true},
    {Table, "box", false},          {Lamp, "daoju", true},
    {FireWork, "4", false},         {CuckooClock, "clock_open1", false},
    {Telephone, "dianhua2", true},  {MarkedJelly, "idle1", true},
};

// Seconds. The first wait runs before the flyer appears at the cell, the second from there until
// it takes off.
struct CollectWaits {
    float beforeShowing = 0;
    float beforeFlying = 0;
};

// Needs a current level controller, which is dereferenced without a test.
Shared<LevelModel> RunningLevel() {
    return LevelController::Current()->Level;
}

// Types that are not listed get two zero waits and fly at once. A Climber shares the time of the
// FireWork.
CollectWaits WaitsOf(ElementType type) {
    const auto& times = Match3Model::VariableConfig().elimVar;
    switch (type) {
    case CupCake: return {0, times.collectAnimDurCupCake};
    case Button: return {0, times.collectAnimDurButton};
    case Climber:
    case FireWork: return {0, times.collectAnimDurFireWork};
    case EndlessWell: return {0, times.collectAnimDurEndless};
    case Alternater: return {0, times.collectAnimDurAlternater};
    case Clock: return {0, times.collectAnimDurClock};
    case Table: return {times.collectAnimDelayTable, times.collectAnimDurTable};
    case Lamp: return {0.6f, 0};
    case Statue: return {times.collectAnimDelayStatue, times.collectAnimDurStatue};
    case Telephone: return {times.collectAnimDelayTelephone, times.collectAnimDurTelephone};
    case TrainCarriage: {
        const Shared<ToyTrainModel> train = RunningLevel()->CurrentGrid->trainModel;
        // Carriages count only once the train has won: four of them delay the showing by 1.2
        // seconds. With no train, or before the win, the delay is zero.
        const float carriages = train && train->win ? static_cast<float>(train->trainCarriages.size()) : 0;
        return {0.3f * carriages, times.collectAnimDurTrainCarriage};
    }
    default: return {};
    }
}

// Must return a curve for whatever type can fly; those without a case, such as FireWork and
// Button, take the plain item curve.
int CurveOf(ElementType type) {
    switch (type) {
    case CupCake:
    case Alternater:
    case Clock:
    case CuckooClock:
    case TrainCarriage: return EffectController::CURVE_COLLECTION;
    case Climber:
    case EndlessWell: return EffectController::CURVE_MUSIC_BALLOON;
    case Umbrella: return EffectController::CURVE_UMBRELLA_FLY;
    case Table: return EffectController::CURVE_TABLE_FLY;
    case Lamp: return EffectController::CURVE_LAMP_FLY;
    case Statue: return EffectController::CURVE_STATUE;
    case Telephone: return EffectController::CURVE_TELEPHONE;
    default: return EffectController::CURVE_ITEM_FLY;
    }
}

// Of a marked jelly only the tag flies.
Ref<engine::Rig> FlyingRigOf(const Ref<SceneObject>& flyer, ElementType type) {
    // The whole jelly's rig is switched off and the one under "Root" is returned in its place. For
    // other types, or if either is not found, the first rig is returned, which may be null.
    const Ref<engine::Rig> rig = flyer->GetComponentInChildren<engine::Rig>();
    const Ref<SceneObject> tag = type == MarkedJelly ? flyer->Find("Root") : nullptr;
    if (!rig || !tag)
        return rig;
    rig->Object()->SetActive(false);
    return tag->GetComponentInChildren<engine::Rig>();
}

} // namespace

REGISTER_COMPONENT(ElementMarkedJelly);

// Returns true if the goal is being served by an animation or, for a waffle, by a direct notice.
// It is false for a negative index, which stands for no goal, and when there is nothing to fly.
bool Element::ShowCollectAnim(int index) {
    if (index < 0)
        return false;
    const ElementType type = element()->Type;
    // A waffle sends no flyer. The position is announced first and the change of the goal by -1
    // after it.
    if (type == Waffle) {
        const TargetModelChangeInfo change{RunningLevel()->targets.at(index), -1, true};
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargetsInstantly,
                                   TargetModelInstantChangeInfo{Object()->Position()});
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargets, change);
        return true;
    }

    // Read before TakeFlyingObject, which for a clock recycles this view and takes it off the
    // grid.
    const Vector3 start = Object()->Position() - Vector3(0, 0, 0.1f);
    const Ref<SceneObject> flyer = TakeFlyingObject(index);
    // With no flyer there is no arrival to wait for, so the target is told directly.
    if (!flyer) {
        RunningLevel()->targets.at(index)->ShowWithoutFlight();
        return false;
    }
    const Ref<engine::Rig> rig = FlyingRigOf(flyer, type);
    // The waits make room for the clips, so without a rig they are dropped and the flight starts
    // at once.
    const CollectWaits waits = rig ? WaitsOf(type) : CollectWaits{};
    if (rig)
        rig->SetSortingLayer("AboveGrid");
    ShowCollectEffect();

    // This view may be gone before these steps run.
    const auto show = [start, type, rig](const Ref<SceneObject>& object) {
        object->SetPosition(start);
        ShowCollectSpineAnim(type, rig);
    };
    // Captures plain values, not this view, and works out the curve when the flight begins.
    const auto fly = [index, type](const Ref<SceneObject>& object) {
        EffectController::Current()->ItemFlyToTargetByAnimCurve(object, index, false, 0, CurveOf(type));
    };
    // A flyer that has to wait would otherwise be seen too early, so it is parked far away until
    // the show step brings it to its start.
    if (waits.beforeShowing > 0)
        flyer->SetPosition(kOutOfSight);
    else
        flyer->SetPosition(start);
    // The steps run in sequence on the flyer itself, not on this view. A Lamp waits 0.6 seconds
    // out of sight, appears with its clip and flies off directly; a CupCake appears without delay
    // and flies after collectAnimDurCupCake seconds.
    CustomActionExtension::RunActions(flyer, KDelayTime(waits.beforeShowing), WqCallFuncN(show),
                                      KDelayTime(waits.beforeFlying), WqCallFuncN(fly));
    return true;
}

// A clock flies itself; of all others a copy does.
Ref<SceneObject> Element::TakeFlyingObject(int index) {
    // The clock's own object is about to leave the board, so its number is hidden and the view is
    // recycled and taken out of the grid's map before the object is handed over.
    if (element()->Type == Clock) {
        if (ClockNumber())
            ClockNumber()->Hide(0);
        OnRecycled();
        Grid::Current()->RemoveFromMap(this);
        return Object();
    }
    const Ref<SceneObject> copy =
        AssetUtility::CreateFlyingTargetByTargetModel(RunningLevel()->targets.at(index), element());
    // The copy may be null, hence the test before the component is looked up. A lawnmower's copy
    // is set to full progress.
    if (const auto mower = copy ? copy->GetComponent<ElementLawnmower>() : nullptr)
        mower->FullProgress();
    return copy;
}

// Static, so that the delayed show step can call it after the view is gone. A null rig or a type
// without a clip is skipped.
void Element::ShowCollectSpineAnim(ElementType elemType, const Ref<engine::Rig>& flyViewAnim) {
    const auto clip = std::ranges::find(kCollectClips, elemType, &CollectClip::type);
    if (!flyViewAnim || clip == std::end(kCollectClips))
        return;
    flyViewAnim->Play(clip->name, clip->loop);
    if (clip->thenLoop)
        flyViewAnim->Queue(clip->thenLoop, true);
}

void Element::ShowCollectEffect() {
    if (engine::Contains(kElemCollectWithEffect, element()->Type))
        EffectController::Current()->ShowEffectAndDestroy("Effects/Particle/target/target_flying", model()->Position(),
                                                          0, 2);
}

void Element::ShowCollectFlyEffect(const Ref<SceneObject>& flyView, int index, int curveIndex) {
    const ElementType type = element()->Type;
    // Types in neither group get no trail.
    if (type != Lamp && !engine::Contains(kElemFlyWithEffect, type))
        return;
    const Ref<SceneObject> trail = AssetUtility::InstantiatePrefab(
        type == Lamp ? "Effects/Particle/lamp/Lamp_flying" : "Effects/Particle/target/target_flying2");
    if (!trail)
        return;
    // The parent comes first, because the local position is relative to it. With the flyer's
    // parent, position, target index and curve, the trail starts where the flyer is and takes the
    // same route.
    trail->SetParent(flyView->Parent(), false);
    trail->SetLocalPosition(flyView->LocalPosition());
    EffectController::Current()->ItemFlyToTargetByAnimCurve(trail, index, false, 1, curveIndex, {}, false, true);
}

// One marked jelly can serve two goals, the plain jelly of its color and the marked one, and they
// are checked independently. If three plain ones and no marked ones remain, a plain jelly flies
// off and the tag bursts at the cell.
void ElementMarkedJelly::TryCollectOriginal() {
    const Shared<LevelModel> level = RunningLevel();
    const ElementColor color = element()->Color();
    if (level->CheckThenGetRemainNumOfTarget(ItemType::Element, ToInt(Jelly), color) > 0) {
        // The remaining count alone is not enough: a negative index means that the target has not
        // taken the piece, and then nothing flies.
        if (const int index = level->TryAddElimItemToTargets(ItemType::Element, ToInt(Jelly), color); index >= 0)
            FlyAsPlainJelly(index);
    }
    // The tag breaks on the spot only when no marked jelly of this color is wanted any more.
    if (level->CheckThenGetRemainNumOfTarget(ItemType::Element, ToInt(MarkedJelly), color) < 1) {
        EffectController::Current()->ShowEffectAndDestroy("Effects/Particle/brick_eliminate/PillowTags_eliminate",
                                                          model()->Position(), 0, 2);
    }
}

void ElementMarkedJelly::FlyAsPlainJelly(int index) {
    const Ref<SceneObject> flyer =
        AssetUtility::CreateFlyingTargetByTargetModel(RunningLevel()->targets.at(index), element());
    if (!flyer)
        return;
    flyer->SetPosition(Object()->Position());
    ShowCollectEffect();
    ShowAnim("still");
    // The flight starts before the trail is made, because the trail copies the flyer's parent and
    // local position at that moment.
    EffectController::Current()->ItemFlyToTargetByAnimCurve(flyer, index);
    ShowCollectFlyEffect(flyer, index, EffectController::CURVE_ITEM_FLY);
}

} // namespace match3
