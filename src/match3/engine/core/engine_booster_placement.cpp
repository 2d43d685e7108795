/*
 * Turns boosters into special pieces on the board, either directly or after a visible flight.
 * InitReplaceItems serves the queued boosters first and hands the remaining targets to
 * BringBasket, which drives a basket in and passes its contents to ReplaceItemsWithTween.
 * FlyBoosters then launches one CreateReplaceEffect for each piece and waits until all have
 * reported back. Both ways end in a JammingTimeCmd given to the Commander, and a running index
 * into one target list keeps two pieces from taking the same target.
 */
#include "core/extensions/custom_extension.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "match3/bridge/match3_basket.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/engine/core/bonus_timing.h"
#include "match3/engine/core/jamming_time_cmd.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"
#include "match3/view/element.h"

// The routines here belong to the engine's object, so they end with the level's scene.
namespace match3 {
namespace {

using engine::Ease;
using engine::Tweens;
using Source = JammingTimeCmd::Source;

// The order matches the basket's propsGOs slots, and a basket of level n brings the first n of
// these.
constexpr PropsType kBasketBoosters[] = {PropsType::Hori, PropsType::Vert, PropsType::Plane, PropsType::ColorBomb};
const Vector2 kBasketOffScreen{1.19f, 0.11f}; // In the viewport
const Vector2 kBasketStop{0.5f, 0.11f};
// World units per second, about 22.08.
constexpr float kBasketSpeed = 13.248002f / 0.6f;
constexpr float kBasketTilt = 15;
constexpr float kBasketTurnTime = 0.2f;
constexpr float kBasketPause = 0.15f;
constexpr int kFlyingSortingOrder = -60;

// The special pieces that a booster becomes.
std::vector<BombType> PiecesOf(PropsType booster) {
    // HoriAndVert is the one booster that takes two targets. A booster not listed yields no piece,
    // so the callers pass over it.
    switch (booster) {
    case PropsType::ColorBomb: return {BombType::Color};
    case PropsType::BigBomb: return {BombType::BigBomb};
    case PropsType::Hori: return {BombType::Horizontal};
    case PropsType::Vert: return {BombType::Vertical};
    case PropsType::Plane: return {BombType::Plane};
    case PropsType::HoriAndVert: return {BombType::Horizontal, BombType::Vertical};
    default: return {};
    }
}

// None when there are too few targets left for all of them.
std::vector<BombType> PiecesThatFit(PropsType booster, const Engine::Cells& targets, int firstFree) {
    std::vector<BombType> pieces = PiecesOf(booster);
    // All or nothing: with 5 targets and firstFree 4, HoriAndVert would need 6 and gets none,
    // while a later single-piece booster still fits.
    return firstFree + pieces.size() <= targets.size() ? pieces : std::vector<BombType>();
}

Shared<JammingTimeCmd> PlacementOf(BombType type, const Engine::Piece& target, float animTime, Source source) {
    const auto command =
        MakeShared<JammingTimeCmd>(target, ElementModel::CreateBomb(type, ElementColor::None), animTime, source);
    command->mustBePlaced = true;
    return command;
}

Vector3 WorldPointOf(Vector2 viewport) {
    return {Vector2(engine::Camera::Main()->ViewportToWorldPoint({viewport, 0})), 0};
}

// From 1 s for a distance of 5 or less, up to 1.5 s.
float FlightTime(Vector2 distance) {
    // Works on squared distances, with 25 as the square of 5. A distance of 10 gives 1 + 0.5 * 75
    // / 225, about 1.17 s, and the top is reached near 15.8.
    return 1 + 0.5f * engine::Clamp01((engine::LengthSquared(distance) - 25) / 225);
}

} // namespace

void Engine::InitReplaceItems() {
    Match3ItemManager& items = Match3ItemManager::Instance();
    if (items.replaceItems.empty() && items.grapeHarvestReplaceLevel < 1) {
        return;
    }
    const Cells targets = Running::Controller().GetAvailableJammingTimeCells();
    int next = 0;
    // Loops over a copy, because placed boosters are removed from the original inside the loop.
    for (const PropsType booster : std::vector(items.replaceItems)) {
        const std::vector<BombType> pieces = PiecesThatFit(booster, targets, next);
        for (const BombType type : pieces) {
            // The first piece gets 0 - 0.3, which AddCommand raises to 0 and so starts at once;
            // the second gets 0.55 - 0.3 = 0.25 s.
            Commander_.AddCommand(PlacementOf(type, targets[next]->Element, kBonusChangeTime, Source::JammingTime),
                                  BonusGapBefore(next) - kBonusHeadStart);
            ++next;
        }
        // A booster that did not fit stays in the queue.
        if (!pieces.empty()) {
            engine::RemoveFirst(items.replaceItems, booster);
        }
    }
    if (next > 0) {
        Unsettle();
    }
    // The basket comes only if its whole level fits behind the pieces just placed: after 2 of
    // them, level 3 needs 5 targets. The exchange clears the level so that it is used once; if it
    // does not fit, it is kept.
    if (items.grapeHarvestReplaceLevel >= 1 && next + items.grapeHarvestReplaceLevel <= engine::CountOf(targets)) {
        StartRoutine(BringBasket(std::exchange(items.grapeHarvestReplaceLevel, 0), targets, next));
    }
}

// The targets are taken by value, since the routine lives on after the caller's list is gone.
Routine Engine::BringBasket(int level, Cells targets, int targetIndex) {
    const Ref<LevelController> controller = LevelController::Current();
    // Stays set for the basket's whole scene, so each way out has to clear it: the early return
    // below and the callback at the end.
    controller->IsShowTutor = true;
    co_await WaitFrame();
    const Ref<SceneObject> source = engine::Assets::Get<SceneObject>("Match3Basket");
    if (!source) {
        controller->IsShowTutor = false;
        co_return;
    }

    const Vector3 offScreen = WorldPointOf(kBasketOffScreen);
    const Vector3 stop = WorldPointOf(kBasketStop);
    const float travelTime = engine::Distance(offScreen, stop) / kBasketSpeed;
    const Ref<SceneObject> object = Instantiate(source, offScreen);
    const Ref<Match3Basket> basket = object->GetComponent<Match3Basket>();
    basket->ResetBasket(level);
    object->SetLocalEulerAngles({0, 0, kBasketTilt});
    // Starts 0.2 s before arrival, so the basket is upright just as it stops.
    Tweens::Turn(object, 0, kBasketTurnTime).SetEase(Ease::InOutSine).SetDelay(travelTime - kBasketTurnTime);
    co_await Tweens::Move(object, stop, travelTime).SetEase(Ease::OutQuad);
    co_await WaitSeconds(kBasketPause);

    basket->DisableAll();
    std::vector<FlyingBooster> boosters;
    // A level above the number of listed boosters brings just those.
    for (int slot = 0; slot < std::min<int>(level, std::size(kBasketBoosters)); ++slot) {
        boosters.emplace_back(kBasketBoosters[slot], basket->propsGOs.at(slot)->Position());
    }
    // Runs once all boosters have landed. It captures copies because this routine may have ended
    // by then. The flag is cleared at once, without waiting for the basket to leave, and the
    // basket is destroyed when it is off screen.
    ReplaceItemsWithTween(std::move(boosters), std::move(targets), targetIndex, [=] {
        Tweens::Turn(object, -kBasketTilt, kBasketTurnTime).SetEase(Ease::InOutSine);
        Tweens::Move(object, offScreen, travelTime).SetEase(Ease::InQuad).OnComplete([object] { Destroy(object); });
        controller->IsShowTutor = false;
    });
}

void Engine::ReplaceItemsWithTween(std::vector<FlyingBooster> replaceItems, Cells triggerList, int triggerIndex,
                                   std::function<void()> finishCB) {
    // An empty list asks for a fresh choice of targets, and the index restarts because it belonged
    // to the old list.
    if (triggerList.empty()) {
        triggerList = Running::Controller().GetAvailableJammingTimeCells();
        triggerIndex = 0;
    }
    StartRoutine(FlyBoosters(std::move(replaceItems), std::move(triggerList), triggerIndex, std::move(finishCB)));
}

Routine Engine::FlyBoosters(std::vector<FlyingBooster> boosters, Cells targets, int targetIndex,
                            std::function<void()> finishCB) {
    // Shared with the landing callbacks, which each take one off.
    const auto inFlight = MakeShared<int>(0);
    for (const auto& [booster, origin] : boosters) {
        for (const BombType type : PiecesThatFit(booster, targets, targetIndex)) {
            // Counted before the call, because CreateReplaceEffect reports back at once when the
            // target has no view.
            ++*inFlight;
            CreateReplaceEffect(origin, targets[targetIndex++]->Element, type, [inFlight] { --*inFlight; });
        }
    }
    // With nothing launched this holds immediately, and finishCB still runs.
    co_await WaitUntil([&] { return *inFlight == 0; });
    Unsettle();
    if (finishCB) {
        finishCB();
    }
}

void Engine::CreateReplaceEffect(Vector3 origin, const Piece& target, BombType bombType, std::function<void()> endCB) {
    const Ref<Element> targetView = Running::ViewOf(target);
    if (!targetView) {
        // The callback has to run here too, or FlyBoosters would wait forever. No piece is placed
        // in this case.
        if (endCB) {
            endCB();
        }
        return;
    }

    // Only a travelling picture with a model of its own; the command sent on landing makes the
    // real piece.
    const Ref<Element> flyer =
        AssetUtility::CreateElement(ElementModel::CreateBomb(bombType, ElementColor::None), false);
    const Ref<SceneObject>& object = flyer->Object();
    const Ref<SceneObject> holder = Running::Effects().gridEffectsHolder;
    object->SetParent(holder);
    object->SetPosition({Vector2(origin), object->Position().z - (bombType == BombType::Horizontal ? 0.01f : 0)});
    CustomExtension::SetSortingLayer(object, "AboveGrid");
    CustomExtension::SetSortingOrder(object, kFlyingSortingOrder);

    // Kept as a value, so that the landing unlocks the very position locked here even if the
    // target has moved.
    const GridPosition lockedPos = target->Position();
    CellModel::cellLockedListByReplace.push_back(lockedPos);

    const Vector3 goal = targetView->Object()->Position();
    // Measured in the holder's space, because the flyer is its child and moves in local
    // coordinates.
    const Vector2 distance = holder->InverseTransformPoint(goal) - object->LocalPosition();
    AnimCurveInfo flight(object, distance.x, distance.y, object->LocalScale().x, object->LocalScale().y,
                         FlightTime(goal - origin), 0);
    flight.endCallBack = Guard(this, [=, this] {
        if (endCB) {
            endCB();
        }
        Running::RemoveView(flyer);
        // Starts inside this call, as its delay is 0. The position is unlocked only afterwards, so
        // it is not free between the landing and the command.
        Commander_.AddCommand(PlacementOf(bombType, target, 0, Source::Shop));
        engine::RemoveFirst(CellModel::cellLockedListByReplace, lockedPos);
    });
    AnimCurveManager::Current()->CurveFlyTo(flight, "ItemFlyCurve1");
}

} // namespace match3
