// Uncovered collections on their way to the goals, and paper planes on theirs to the board.

#include "core/wq/transform_util.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/board/grid_mask.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "platform/assets/asset_fetch_system.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

using Object = const Ref<SceneObject>&;
using engine::Rig;

// How a toy wriggles free.
struct ShakeStep {
    // Degrees about z that the step turns to, not by; the last step ends upright for the flight at
    // 90.
    float angle;
    float seconds;
    // A multiple of the scale that PlayToyFlight works out for the toy, not of the scale the step
    // before reached.
    float scale;
    // Added to the height already reached, so the steps' rises add up.
    float rise;
};
// The steps run one after another for 0.5 seconds in all. Their rises sum to 0.13, so the toy
// leaves for its goal a little above its cell, at 1.5 times its scale.
constexpr std::array<ShakeStep, 7> kToyShake{{
    {95, 0.1f, 1.8f, 0.24f},
    {105, 0.05f, 1.57f, -0.07f},
    {94, 0.065f, 1.4f, -0.03f},
    {80, 0.065f, 1.49f, 0.015f},
    {88, 0.085f, 1.6f, 0.005f},
    {93, 0.05f, 1.56f, -0.01f},
    {90, 0.085f, 1.5f, -0.02f},
}};

constexpr Vector2 kPlaneNose{0.33f, 1}; // Where the picture points, and where a plane sets off to.
// In seconds. It must stay below 0.4, the shortest flight that FlyPlane gives, because it is
// subtracted from the flight time to get a wait.
constexpr float kHitSoundLead = 0.15f;

// Turn, scale and move run together over the same duration. The first two go to absolute values
// and the move is relative.
FiniteAction CreateCollectionShake(float angle, float duration, float scale, float yOffset) {
    return KKSpawn(KKRotateTo(duration, 0, 0, angle), KKScaleTo(duration, scale), KKMoveBy(duration, {0, yOffset, 0}));
}

// Without a goal to fly to, it just goes.
void FlyToGoal(Object view, int goalIndex, CollectionType type) {
    if (goalIndex < 0)
        Destroy(view);
    else
        EffectController::Current()->CollectionFlyToTargetByAnimCurve(view, goalIndex, true, true, 0, ToInt(type),
                                                                      false);
}

void PlayToyFlight(Object view, const CollectionModel& toy, int goalIndex) {
    // The glitter becomes a sibling of the toy, not its child, so the shaking and swelling do not
    // distort it. Without the prefab the toy flies all the same.
    if (const Ref<SceneObject> glitter = AssetUtility::InstantiatePrefab("Effects/Particle/target/target_flying_xin")) {
        TransformUtil::AddChild(view->Parent(), glitter);
        glitter->SetLayerRecursively(view->Layer());
        glitter->SetLocalPosition(view->LocalPosition());
        AssetUtility::PoolDestroy(glitter, 2);
    }

    // The larger the toy, the less it swells.
    const int span = std::clamp(std::max(toy.RowSpan, toy.ColSpan), 2, 5);
    // A span of 2 keeps the full scale, 4 gives 0.8 and 5 gives 0.7; the clamp holds larger toys
    // at 0.7. A toy of span 4 at view scale 1 thus peaks at 0.8 * 1.8 = 1.44 in the first step.
    const float scale = view->LocalScale().x * (1 - 0.1f * static_cast<float>(span - 2));
    CustomActionExtension::List steps;
    for (const ShakeStep& step : kToyShake)
        steps.push_back(CreateCollectionShake(step.angle, step.seconds, scale * step.scale, step.rise));
    // Runs after the last shake step. It captures the index and the type by value, since the
    // reference to the model may not outlive this call: CleanCollection drops the model from the
    // grid right after.
    steps.emplace_back(WqCallFuncN([goalIndex, type = toy.Type](Object target) {
        if (const Ref<SceneObject> open = target->Find("open"); open && type == CollectionType::ToyUnicorn)
            open->SetActive(true);
        target->SetLocalEulerAngles({0, 0, 90});
        FlyToGoal(target, goalIndex, type);
    }));
    CustomActionExtension::RunActions(view, steps);
}

void PlayAntiqueFlight(Object view, int goalIndex) {
    const Ref<Rig> rig = view->GetComponentInChildren<Rig>();
    if (rig) {
        rig->SetToSetupPose();
        rig->Play("6-7")->timeScale = 4;
    }
    // The flight waits 0.3 seconds for the first animation. A view without a rig keeps the same
    // wait and flies unanimated.
    CustomActionExtension::RunActions(view, KDelayTime(0.3f), WqCallFuncN([rig, goalIndex](Object target) {
                                          if (rig)
                                              rig->Play("6-8", true);
                                          FlyToGoal(target, goalIndex, CollectionType::None);
                                      }));
}

void PlayMouseFlight(Object view, int goalIndex) {
    if (const Ref<Rig> rig = view->GetComponentInChildren<Rig>()) {
        rig->SetToSetupPose();
        rig->Play("1fly", true);
    }
    CustomActionExtension::RunActions(view, KDelayTime(0), WqCallFuncN([goalIndex](Object target) {
                                          FlyToGoal(target, goalIndex, CollectionType::None);
                                      }));
}

// Whether a hit on the cell brings a collection that a goal still needs nearer.
bool HidesWantedCollection(const Ref<CellModel>& cell, const LevelModel& level) {
    const Shared<CollectionModel>& collection = cell->CollectionModel_;
    if (!collection ||
        level.CheckThenGetRemainNumOfTarget(ItemType::Collection, ToInt(collection->Type), ElementColor::None) < 1)
        return false;
    // In a cell with mice only a MiceBox piece counts, wherever the collection lies; other
    // collections need the cell to be inside their own area.
    return cell->HasMice() ? cell->HasElement(ElementType::MiceBox) : collection->ContainCell(cell);
}

// Planes go for the cells of the lowest rank first.
int PlaneRank(const Ref<CellModel>& cell, const LevelModel& level) {
    const auto isWanted = [&](ItemType type, auto subType, ElementColor color = ElementColor::None) {
        return level.CheckThenGetRemainNumOfTarget(type, ToInt(subType), color) > 0;
    };
    // The cell must hold a piece, which ChoosePlaneTargets checks before it asks for a rank.
    const ElementModel& piece = *cell->Element;
    const bool isLayered = cell->HasAddition() || cell->HasObstacle();
    if ((cell->HasObstacle() && isWanted(ItemType::Obstacle, cell->Obstacle->Type)) ||
        (cell->HasAddition() && isWanted(ItemType::Addition, cell->Addition()->Type)) ||
        HidesWantedCollection(cell, level))
        return 0;
    // A wanted piece that also has a layer or a collection on its cell moves up to rank 0; a bare
    // one gets 1.
    if (isWanted(ItemType::Element, piece.Type, piece.Color()))
        return isLayered || cell->HasCollection() ? 0 : 1;
    // These rank with the wanted pieces even when no goal asks for them.
    if (piece.Type == ElementType::Key || piece.Type == ElementType::TrainTicket)
        return 1;
    // What no goal needs comes last, though a cell with a layer to hit still goes before a plain
    // piece.
    return isLayered ? 2 : 3;
}

Ref<SceneObject> CreatePlane(Vector3 worldPosition, int index) {
    const Ref<SceneObject> plane = AssetUtility::InstantiatePrefab("Level/Elements/SpineNewBomb");
    const Ref<Rig> rig = plane->GetComponentInChildren<Rig>();
    rig->SetSortingLayer("AboveGrid");
    rig->SetSortingOrder(1);
    rig->SetSkin("bomb_square_cai");
    rig->Play("Bomb_still");

    TransformUtil::AddChild(EffectController::Current()->gridEffectsHolder, plane);
    plane->SetPosition(worldPosition);
    // Each plane of a volley gets its own depth, the third (index 2) at -0.002, so that planes
    // starting from one point do not share a plane of drawing.
    TransformUtil::SetPositionZ(plane, static_cast<float>(index) * -0.001f, true);
    plane->SetLocalEulerAngles(Vector3(0));
    plane->SetLocalScale({0.9f, 0.9f, 1});
    return plane;
}

// Flies nose first along a curve, and gives the seconds that it takes.
float FlyPlane(Object plane, Vector2 goal) {
    const Vector3 start = plane->Position();
    const Vector3 end{goal, start.z};
    // A distance of 5 takes 0.7 seconds, and even a target at the start takes 0.4.
    const float seconds = 0.06f * glm::distance(start, end) + 0.4f;
    // The first waypoint lies one unit along the nose, so the plane sets off the way its picture
    // points and then bends to the goal. The end keeps the start's z, which preserves the depth
    // set by CreatePlane.
    engine::Tweens::Path(plane, engine::Placement::Position, {start + Vector3(glm::normalize(kPlaneNose), 0), end},
                         seconds)
        .SetEase(engine::Ease::InQuad)
        .OnUpdate([plane, last = Vector2(start)]() mutable {
            // `last` carries the position from one update to the next, which is why the lambda is
            // mutable.
            const Vector2 step = Vector2(plane->Position()) - std::exchange(last, plane->Position());
            // A step of zero has no direction, and would snap the plane to a wrong angle.
            // Otherwise the nose's own angle, about 71.7 degrees, is taken off: flying straight up
            // gives 90 - 71.7 = 18.3.
            if (step != Vector2(0))
                plane->SetLocalEulerAngles(
                    {0, 0, glm::degrees(std::atan2(step.y, step.x) - std::atan2(kPlaneNose.y, kPlaneNose.x))});
        });
    return seconds;
}

} // namespace

void LevelController::CleanCollection() {
    GridModel& grid = *Level->CurrentGrid;
    // Loops over a copy, so the list may change during the calls, and each model stays alive until
    // its turn is over.
    for (const Shared<CollectionModel>& collection : std::vector(grid.cleanCollections)) {
        m_engine->OnCleanCollectionModel(collection);
        PlayCollectionAnim(collection);
        // Comes last, so that scoring and the search for the view run while the grid still lists
        // the collection.
        std::erase(grid.collections, collection);
    }
}

void LevelController::PlayCollectionAnim(const Shared<CollectionModel>& collection) {
    const Ref<Collection> collectionView = collection ? CurrGridView()->GetCollection(collection) : nullptr;
    if (!collectionView)
        return;
    const Ref<SceneObject> view = collectionView->Object();
    view->SetActive(true);
    if (const Ref<engine::Sprite> sprite = view->GetComponent<engine::Sprite>())
        sprite->SetSortingLayer("AboveGrid");
    GridMask::Unmask(view);
    // A mouse starts from the cell its model names, with the column as x and the row as y; other
    // collections start where their view stands.
    if (collection->Type == CollectionType::Mice)
        view->SetPosition(CurrGridView()->Object()->TransformPoint({collection->Col, collection->Row, 0}));
    EffectController::Current()->LiftIntoUi(view);
    TransformUtil::SetPositionZ(view, 0.1f, true);

    // A negative index means no goal, and FlyToGoal then destroys the view instead of sending it
    // off.
    const int goalIndex =
        Level->GetTargetIndexByItem(ItemType::Collection, ToInt(collection->Type), ElementColor::None);
    if (collection->Type == CollectionType::Antique) {
        PlayAntiqueFlight(view, goalIndex);
    } else if (collection->Type == CollectionType::Mice) {
        PlayMouseFlight(view, goalIndex);
        CurrGridView()->TryRemoveMouseCollection(collection);
    } else {
        PlayToyFlight(view, *collection, goalIndex);
    }
}

auto LevelController::ChoosePlaneTargets(const Cells& candidates, int planeCount) const -> Cells {
    // One list for each rank from 0 to 3; a new rank in PlaneRank needs a larger array, or `at`
    // throws.
    std::array<Cells, 4> byRank;
    for (const Cell& cell : candidates) {
        if (cell->HasElement() && !cell->Element->IsBomb() && !cell->HasElement(ElementType::TrainCarriage))
            byRank.at(PlaneRank(cell, *Level)).push_back(cell);
    }
    Cells targets;
    for (Cells& cells : byRank) {
        // Draws at random without putting back, and turns to the next rank only when this one is
        // used up. For three planes, two cells of rank 0 and four of rank 1, both of the first go
        // in and one of the others. Fewer targets than planes may come back.
        while (!cells.empty() && engine::CountOf(targets) < planeCount) {
            const auto drawn = cells.begin() + engine::Random::Range(0, engine::CountOf(cells));
            targets.push_back(*drawn);
            cells.erase(drawn);
        }
    }
    return targets;
}

Task<> LevelController::PlayPlaneFlyTweenAsync(Cell originCell, Vector3 originWorldPos, PlaneLanded finishOneCB,
                                               bool playHitAudio, int planeCount, PlanesLanded finishAllCB) {
    // Lets the code after a wait see whether the controller still exists.
    const Ref<LevelController> self = this;
    const Cells candidates = Engine::GetActiveCells(*Level->CurrentGrid, [&](const Cell& cell) {
        return cell != originCell && cell->CanUseProp(PropsType::Plane);
    });
    const Cells targets = ChoosePlaneTargets(candidates, planeCount);
    // The callback must accept a null cell. The loops below then have nothing to do, and
    // `finishAllCB` gets an empty list.
    if (targets.empty() && finishOneCB)
        finishOneCB(nullptr);

    std::vector<Task<>> flights;
    for (const Cell& target : targets)
        flights.push_back(
            PlayOnePlaneFlyTweenAsync(originWorldPos, target, finishOneCB, engine::CountOf(flights), playHitAudio));
    for (const Task<>& flight : flights)
        co_await flight;
    // Reached when the last flight has ended, landed or cut short; a controller destroyed
    // meanwhile gets no callback.
    if (self && finishAllCB)
        finishAllCB(targets);
}

// The cell and callback come by value, because the coroutine needs them after its caller's loop
// has moved on.
Task<> LevelController::PlayOnePlaneFlyTweenAsync(Vector3 originWorldPos, Cell targetCell, PlaneLanded finishCB,
                                                  int index, bool playHitAudio) {
    const Ref<LevelController> self = this;
    const GridPosition target = targetCell->Pos();
    const Ref<Element> targetView = GetElementView(target.row, target.col);
    if (targetView) {
        // Marks the target for the length of the flight; the entry goes again after the callback.
        // Without a view there is no flight and no mark, and the callback comes at once.
        CellModel::cellLockedDicByBomb[target] = 0;
        const Ref<SceneObject> plane = CreatePlane(originWorldPos, index);
        const Ref<SceneObject> trail = AssetFetchSystem::Instance().Instantiate("PlaneFlyTrail", plane);

        // Splits the flight in two so that the sound leads the hit: of 0.7 seconds, it plays at
        // 0.55 and the plane lands at 0.7.
        co_await WaitSeconds(FlyPlane(plane, targetView->Object()->Position()) - kHitSoundLead);
        if (self && playHitAudio)
            AudioManager::Instance()->Play(AudioManager::planeHit);
        co_await WaitSeconds(kHitSoundLead);
        if (!self)
            co_return;

        EffectController::Current()->ShowEffectAndDestroy("Effects/Particle/bomb/planebomb", target, 0, 1);
        if (trail) {
            // Taken off the plane first, or it would vanish with it instead of lingering for half
            // a second.
            trail->SetParent(plane->Parent());
            Destroy(trail, 0.5f);
        }
        Destroy(plane);
    }
    if (finishCB)
        finishCB(targetCell);
    // Asks whether a view was found at the start, not whether it still lives: the hit may have
    // destroyed it, and the mark must be cleared even so.
    if (targetView.WasSet())
        CellModel::cellLockedDicByBomb.erase(target);
}

} // namespace match3
