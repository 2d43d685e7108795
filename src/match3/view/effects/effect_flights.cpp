// Things that fly across the board or from it to the top bar.

#include "core/extensions/custom_extension.h"
#include "core/wq/effect_util.h"
#include "core/wq/model_binder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/util/sorting_layer_helper.h"
#include "match3/model/config/game_config.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/element.h"
#include "ui/framework/ui_system.h"

namespace match3 {
namespace {

// Flight times in seconds, for a way of 5 units and for one of nearly 16.
struct Durations {
    float shortest;
    float longest;
};

constexpr Durations kUsualDurations{1, 1.5f};

// Curves that need other times than kUsualDurations. The names must match those passed to
// ItemFlyByAnimCurve exactly, or the usual times apply. Equal bounds, as for WaffleFlyCurve, give
// the same time at any distance.
const std::map<std::string_view, Durations> kDurations = {
    {"MusicBalloonFlyCurve", {1.5f, 2}}, {"UmbrellaFlyCurve", {1.75f, 2.25f}},      {"TableFlyCurve", {1.75f, 2.25f}},
    {"DoorFlyCurve", {1.75f, 2.25f}},    {"LampFlyCurve", {1.75f, 2.25f}},          {"WaffleFlyCurve", {2, 2}},
    {"AntiqueFlyCurve", {0.9f, 0.9f}},   {"WaffleLeafDisapperCurve", {0.3f, 0.3f}},
};

// Works on the squared length, so no root is needed: 5 units give (25 - 25) / 225 = 0 and the
// shortest time. 10 units give 75 / 225, a third of the range, which is about 1.17 seconds with
// the usual bounds.
float SecondsFor(Vector2 way, Durations durations) {
    return engine::Lerp(durations.shortest, durations.longest, (engine::LengthSquared(way) - 25) / 225);
}

Vector2 GoalPlace(int targetIndex) {
    return LevelTopBar::Current()->GetRequireTargetPos(targetIndex);
}

// Sends the item's position at the moment of the call. The callers lift the item first, so it is a
// position in the UI's view.
void AnnounceDeparture(const Ref<SceneObject>& item) {
    ModelBinder::OnPropChanged(ModelPropKey::LevelTargetsInstantly, TargetModelInstantChangeInfo{item->Position()});
}

// Sends a change of -1 for the target, put off by the delay. Callers pass the flight time, so that
// the change comes as the item lands.
void AnnounceArrival(int targetIndex, float delay) {
    const TargetModelChangeInfo change{LevelController::Current()->Level->targets.at(targetIndex), -1, true};
    ModelBinder::OnPropChanged(ModelPropKey::LevelTargets, change, delay);
}

// Builds the callback for the end of a flight. It holds a reference to the item, asks for removal
// after the delay and then runs the follow-up at once, without waiting for that removal. The
// follow-up may be empty.
EffectController::Callback Disposal(const Ref<SceneObject>& item, float delay, bool toPool,
                                    EffectController::Callback then = {}) {
    return [item, delay, toPool, then = std::move(then)] {
        if (toPool)
            AssetUtility::PoolDestroy(item, delay);
        else
            Destroy(item, delay);
        if (then)
            then();
    };
}

} // namespace

// Moves an item from the board's camera to the UI's so that it appears to stay where it was. The
// flights to the top bar call it before they measure their way, because the goal is a place in the
// UI.
void EffectController::LiftIntoUi(Item item) {
    // A trail is made beside something that has been lifted already.
    const bool isLifted = item->Name().starts_with("target_flying") || item->Parent() == uiEffectsHolder;
    // The test above has to come first, since from here on the parent is uiEffectsHolder for every
    // item.
    item->SetParent(uiEffectsHolder);
    if (!isLifted) {
        const Ref<engine::Camera> board = engine::Camera::Main();
        const Ref<engine::Camera> ui = UISystem::Instance().UICamera();
        // Goes through the viewport, which both cameras share: an item a quarter of the way across
        // the board's view ends a quarter of the way across the UI's.
        item->SetPosition(ui->ViewportToWorldPoint(board->WorldToViewportPoint(item->Position())));
        // Upright, the board's view is widened beyond the UI's, and the item must not grow as it changes hands.
        item->SetLocalScale(item->LocalScale() * (ui->orthographicSize / board->orthographicSize));
    }
    // Flattens the depth that came over from the board's camera.
    item->SetLocalPosition({Vector2(item->LocalPosition()), 0});
    SetLayerRecursively(item, engine::Layers::kUI);

    // The helper stacks the renderers by depth, which a flat scale must not undo.
    item->SetLocalScale({Vector2(item->LocalScale()), 1});
    // Comes last, when the item already has its new parent, depth and scale.
    uiEffectsHolder->GetComponent<SortingLayerHelper>()->Refresh();
}

void EffectController::ItemFlyToTarget(Item item, int targetIndex, Item parent, float scaleRate) {
    constexpr float kSeconds = GameConfig::ITEM_FLY_TO_TARGET;
    LiftIntoUi(item);
    // Lifting has put the item under uiEffectsHolder, so the wanted parent can only be set
    // afterwards.
    item->SetParent(parent);
    const FiniteAction flight = EffectUtil::CreateBesizeAction(parent, item->Position(), {GoalPlace(targetIndex), 0},
                                                               kSeconds, {30, 50, -0.3f, -0.2f}, {30, 40, 0.4f, 0.5f});
    // Swells during the first half and shrinks in the second. With a scaleRate of 0.5 the item
    // reaches 0.7 halfway and lands at 0.55.
    const KKSequence swell(KKScaleTo(kSeconds / 2, 1.4f * scaleRate), KKScaleTo(kSeconds / 2, 1.1f * scaleRate));
    CustomActionExtension::RunActions(item, KKSpawn(flight, swell), KDestroy());
    AnnounceArrival(targetIndex, kSeconds);
}

// Gives the flight time in seconds, without destroyDelay, so that callers can time their
// announcements by it. The callback runs when the flight ends.
float EffectController::ItemFlyByAnimCurve(Item item, Vector2 target, std::string_view curveName, float destroyDelay,
                                           Callback callBack, bool poolDestroy) {
    LiftIntoUi(item);
    // The target is a UI position, so the way can only be taken after the lift.
    const Vector2 way = target - Vector2(item->Position());
    const float seconds = SecondsFor(way, kDurations.contains(curveName) ? kDurations.at(curveName) : kUsualDurations);
    AnimCurveInfo flight(item, way.x, way.y, item->LocalScale().x, item->LocalScale().y, seconds);
    flight.endCallBack = Disposal(item, destroyDelay, poolDestroy, std::move(callBack));
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight), curveName);
    return seconds;
}

// Picks the curve by its place in commonCurves; curveIndex must be a valid index there.
void EffectController::ItemFlyToTargetByAnimCurve(Item item, int targetIndex, bool moves, float destroyDelay,
                                                  int curveIndex, Callback callBack, bool inform, bool poolDestory) {
    ItemFlyToTargetByAnimCurve(item, targetIndex, moves, destroyDelay, commonCurves.at(curveIndex), std::move(callBack),
                               inform, poolDestory);
}

void EffectController::ItemFlyToTargetByAnimCurve(Item item, int targetIndex, bool moves, float destroyDelay,
                                                  std::string_view curveName, Callback callBack, bool inform,
                                                  bool poolDestory) {
    // A late item may set off while the level is being left.
    if (!LevelTopBar::Current())
        return;
    // With moves set the item heads for the moves panel, and targetIndex then serves only the
    // announcements.
    const Vector2 target = moves ? Vector2(LevelTopBar::Current()->GetMovesPanelPos()) : GoalPlace(targetIndex);
    const float seconds = ItemFlyByAnimCurve(item, target, curveName, destroyDelay, std::move(callBack), poolDestory);
    if (inform) {
        AnnounceDeparture(item);
        AnnounceArrival(targetIndex, seconds);
    }
}

// The item leaves the screen instead of reaching the top bar, so its arrival is announced with no
// delay. A negative targetIndex means that no target is concerned: only the departure is
// announced.
void EffectController::ItemFlyToOutScreenByAnimCurve(Item item, int targetIndex, Vector2 target,
                                                     std::string_view animName, float destroyDelay, Callback callBack,
                                                     bool inform, bool poolDestory) {
    ItemFlyByAnimCurve(item, target, animName, destroyDelay, std::move(callBack), poolDestory);
    if (inform)
        AnnounceDeparture(item);
    if (inform && targetIndex >= 0)
        AnnounceArrival(targetIndex, 0);
}

void EffectController::ExitElementFlyToTargetByCurve(Item item, int targetIndex, float destroyDelay, bool inform) {
    ItemFlyToTargetByAnimCurve(item, targetIndex, false, destroyDelay, "ChandelierFlyCurve", {}, inform);
}

// Always uses kUsualDurations, whatever curve colType selects. With scale set the item shrinks on
// its way, to 0.3.
void EffectController::CollectionFlyToTargetByAnimCurve(Item obj, int targetIndex, bool onPropChanged, bool scale,
                                                        float delayTime, int colType, bool poolDestroy) {
    LiftIntoUi(obj);
    const Vector2 way = GoalPlace(targetIndex) - Vector2(obj->Position());
    const float seconds = SecondsFor(way, kUsualDurations);
    const float endScale = scale ? 0.3f : 1;
    // Passes the part of the scale above the end value, and startScale holds the rest. An item at
    // 1 that shrinks gets 0.7 here and 0.3 there, which add up to its present scale.
    AnimCurveInfo flight(obj, way.x, way.y, obj->LocalScale().x - endScale, obj->LocalScale().y - endScale, seconds);
    flight.startScale = Vector2(endScale);
    flight.endCallBack = Disposal(obj, delayTime, poolDestroy);
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight),
                                            colType == 1 ? "CollectionFlyCurve1" : "CollectionFlyCurve");
    if (onPropChanged) {
        AnnounceDeparture(obj);
        AnnounceArrival(targetIndex, seconds);
    }
}

// Start and end are both in the space of gridEffectsHolder, where a cell lies at its column and
// row, so nothing is lifted into the UI. Gives the flight time in seconds.
float EffectController::PopcornFlyCurve(Vector2 start, GridPosition endPos) {
    const Ref<SceneObject> corn =
        AssetUtility::CreateElement(ElementModel::CreateJelly(ElementColor::Purple), false)->Object();
    corn->SetParent(gridEffectsHolder, false);
    corn->SetLocalPosition({start, 0});
    CustomExtension::SetSortingLayer(corn, "AboveGrid");
    CustomExtension::SetSortingOrder(corn, -60);
    // The trail hangs on the corn and has a duration of 0, so it goes when the corn is destroyed.
    // It is cleared only after the corn has been put at its start.
    TrailRendererBugFix(
        DoShowEffectAndDestroy("Effects/Particle/popcornbucket/PopcornBucket_fiying", Vector3(0), 0, 1, corn));

    const Vector2 way = Vector2(endPos.col, endPos.row) - start;
    // One cell of distance takes 0.8 seconds and twelve cells take 1, as (144 - 1) / 143 is 1.
    const float seconds = engine::Lerp(0.8f, 1, (engine::LengthSquared(way) - 1) / 143);
    AnimCurveInfo flight(corn, way.x, way.y, 1, 1, seconds);
    flight.endCallBack = Guard(corn, [corn] {
        // The first child vanishes on landing, while the object itself stays 0.3 seconds longer.
        corn->Child(0)->SetActive(false);
        Destroy(corn, 0.3f);
    });
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight), "PopcornFlyCurve");
    return seconds;
}

// Only a JamJar or a PopcornBucket shoots; for other types nothing is made and the time is 0.
float EffectController::PlayTriggerFlyAnim(const Shared<ElementModel>& elementModel, GridPosition endPos) {
    const bool isJam = elementModel->Type == ElementType::JamJar;
    if (!isJam && elementModel->Type != ElementType::PopcornBucket)
        return 0;
    // Both the delay and the duration are 0: the object is needed at once as the target of the
    // path, and Disposal returns it to the pool at the end.
    const Ref<SceneObject> shot = ShowEffectAndDestroy(isJam ? "Effects/Particle/jam/jam_flying"
                                                             : "Effects/Particle/popcorn_flying/popcorn_flying",
                                                       elementModel->Position(), 0, 0);

    const Vector2 way(endPos.col - elementModel->Col, endPos.row - elementModel->Row);
    // Only the columns decide: a way of 1 column takes the short curve even when it is many rows
    // high, and 2 columns take the long one.
    const Ref<CurveTemplate> path = AssetUtility::CreateCurveTemplate(
        std::abs(way.x) < 2 ? AssetUtility::kShortFlightCurve : AssetUtility::kLongFlightCurve);
    const float seconds = path->Duration();
    path->target = shot;
    path->info.distanceX = way.x;
    path->info.distanceY = way.y;
    // A flight to the left flips the sign of the rate, so one template serves both sides.
    path->info.pathRate *= engine::Sign(way.x);
    path->endCallBack = Disposal(shot, 0, true);
    // Comes after the target, the distances and the callback, so that the path does not start half
    // filled in.
    path->SetIsExecute(true);
    return seconds;
}

void EffectController::ProgressIconCurveFly(Vector2 end, Vector2 start, std::function<void(int)> callback,
                                            int progress) {
    const Ref<SceneObject> icon =
        DoShowEffectAndDestroy("Effects/Particle/progressUI/progress_flying_hua", Vector3(0), 0, 1, uiEffectsHolder);
    icon->SetPosition({start, 0});
    // The icon is already under uiEffectsHolder, so the lift does not convert its position or
    // scale; start must be a UI position. Only the depth, layer and sorting are set.
    LiftIntoUi(icon);

    const Vector2 way = uiEffectsHolder->InverseTransformPoint({end, 0}) - Vector3(0, 0.5f, 0) - icon->LocalPosition();
    // Flies at 5 units a second, so a way of 10 takes 2 seconds. The scale parts are 0 and
    // startScale is the present scale, which keeps the icon's size.
    AnimCurveInfo flight(icon, way.x, way.y, 0, 0, engine::Length(way) / 5);
    flight.startScale = icon->LocalScale();
    // The progress is bound now, so the callback gets the value of this call even if another icon
    // sets off meanwhile. An empty callback is passed on as null.
    flight.endCallBack = Disposal(icon, 0.5f, true, callback ? Callback(std::bind_front(callback, progress)) : nullptr);
    AnimCurveManager::Current()->CurveFlyTo(std::move(flight), "Plus5FlyCurve");
}

} // namespace match3
