/*
 * Puts bubbles over cells from two kinds of nozzle. Those on the board fire through
 * TriggerBubbleNozzles, which picks targets and queues a SprayBubblesCmd; its bubbles fly as mere
 * views and join a cell only on landing. Those beside the board fire through SprayOutBubbles and
 * AddBubbleCmd, where the cell gets its bubble at once and the view stays hidden until the
 * nozzle's pop animation is over. Both commands ask CanBubbled right before they attach a bubble.
 */
#include "core/extensions/data_util.h"
#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

// The model gets its position before the view is made from it. The bubble belongs to no cell yet:
// the caller adds the model to the cell and the view to the board.
Ref<Obstacle> CreateBubbleFor(const CellModel& cell) {
    const Shared<ObstacleModel> bubble = ObstacleModel::CreateBubble();
    bubble->SetPosition(cell.Pos());
    return AssetUtility::CreateObstacle(bubble, false);
}

// A nozzle on the board blows bubbles, each of which wraps its cell when it gets there.
class SprayBubblesCmd : public BaseCommand {
public:
    SprayBubblesCmd(Shared<ElementModel> nozzle, Engine::Cells targetCells)
        : m_nozzle(std::move(nozzle)), m_targetCells(std::move(targetCells)) {}

    bool BlocksSwaps() const override { return true; }

    void Start() override {
        for (const Ref<CellModel>& cell : m_targetCells) {
            Blow(cell);
        }
    }

    void Update(float deltaTime) override {
        constexpr float kEncaseTime = 0.4f;
        // The clock stands still until the last bubble has arrived, then leaves 0.4 seconds for
        // the encase animation.
        m_timeCount += m_doneCount == m_targetCells.size() ? deltaTime : 0;
        if (m_timeCount >= kEncaseTime) {
            Done();
        }
    }

private:
    void Blow(const Ref<CellModel>& cell);
    void OnFlyDone(const Ref<Obstacle>& bubble, const Ref<CellModel>& cell);

    Shared<ElementModel> m_nozzle;
    Engine::Cells m_targetCells;
    size_t m_doneCount = 0;
    float m_timeCount = 0;
};

void SprayBubblesCmd::Blow(const Ref<CellModel>& cell) {
    constexpr float kSecondsPerCell = 0.2f;
    constexpr float kSwellTime = 0.3f;
    const Vector3 start = PlaceOf(m_nozzle->Position()) + Vector3(0, 0.5f, 0);
    const Vector3 end = PlaceOf(cell->Pos());
    const float seconds = kSecondsPerCell * glm::distance(start, end);

    const Ref<Obstacle> bubble = CreateBubbleFor(*cell);
    const Ref<SceneObject> object = bubble->Object();
    object->SetParent(Running::Effects().gridEffectsHolder, false);
    object->SetLocalPosition(start);
    object->SetLocalScale(Vector3(0.1f));
    // The bubble is full-grown by the time it lands, because the growth is cut to the flight time:
    // over a distance of 1 both take 0.2 seconds, while over 5 the flight takes 1 second and the
    // growth 0.3.
    CustomActionExtension::RunActions(
        object, KKSpawn(KKEaseExponentialOut(KKMoveTo(seconds, end)), KKScaleTo(std::min(seconds, kSwellTime), 1)),
        WqCallFunc(this, [this, bubble, cell] { OnFlyDone(bubble, cell); }));
    Running::Effects().DoShowEffectAndDestroy("Effects/Particle/Bubble/bubble_flying_far", Vector3(0), seconds, 1,
                                              object);
}

void SprayBubblesCmd::OnFlyDone(const Ref<Obstacle>& bubble, const Ref<CellModel>& cell) {
    // Counted before the test below, so that a bubble that bursts counts as well. Otherwise the
    // count would fall short of the targets and Update would not finish the command.
    ++m_doneCount;
    // The target was chosen before the delay and the flight, and the cell may have changed since.
    if (!cell->CanBubbled()) {
        Running::Effects().PlayBreakObstacleEffect(bubble, 0);
        bubble->DestroySelf();
        return;
    }
    cell->AddObstacle(bubble->obstacle());
    Running::Board().AddItem(bubble);
    bubble->UpdateHolder(Grid::Current());
    bubble->ResetPosition();
    bubble->ShowAnim("bubble_encase");
}

// A nozzle beside the board wraps the cell that it faces.
class AddBubbleCmd : public BaseCommand {
public:
    AddBubbleCmd(Ref<CellModel> cell, Shared<OutBubbleNozzleModel> model)
        : m_cell(std::move(cell)), m_nozModel(std::move(model)) {}

    std::string ToString() const override { return "AddBubbleCmd"; }
    void Start() override;

private:
    void AnimFinished();

    Ref<CellModel> m_cell;
    Shared<OutBubbleNozzleModel> m_nozModel;
    Ref<Element> m_elementView;
    Ref<Obstacle> m_obstacleView;
};

void AddBubbleCmd::Start() {
    constexpr float kPopTime = 0.4f;
    if (!m_cell || !m_cell->CanBubbled()) {
        Done();
        return;
    }
    // From here on the cell waits, and AnimFinished is what ends that. A new way out of this
    // method past this line would have to reset the receive mode too.
    m_cell->WaitToReceive();
    m_elementView = Running::ViewOf(m_cell->Element);
    m_obstacleView = CreateBubbleFor(*m_cell);
    m_cell->AddObstacle(m_obstacleView->obstacle());
    Running::Board().AddItem(m_obstacleView);
    // The model already holds the bubble, so only the picture has to wait for the nozzle. Without
    // a nozzle view the delay is 0.
    m_obstacleView->anim()->Object()->SetActive(false);

    const Ref<OutBubbleNozzle> nozzle = Running::Board().GetOutBubbleNozzle(m_nozModel);
    if (nozzle) {
        nozzle->ShowPopAnim();
    }
    // On the board, since the bubble may burst meanwhile.
    CustomActionExtension::RunActions(Grid::Current(), KDelayTime(nozzle ? kPopTime : 0),
                                      WqCallFunc(this, &AddBubbleCmd::AnimFinished));
}

void AddBubbleCmd::AnimFinished() {
    // Either view may be gone by now, but the cell's receive mode is reset and the command
    // finished in any case.
    if (m_obstacleView) {
        m_obstacleView->anim()->Object()->SetActive(true);
        m_obstacleView->ShowAnim("bubble_encase");
        if (m_elementView) {
            m_elementView->ShowAnim("bubble_encase");
        }
    }
    m_cell->ResetCellReceiveModeOnStable();
    Done();
}

} // namespace

// Nozzles that fire together aim before any bubble lands, so two may choose one cell: the later bubble bursts there.
bool Engine::TriggerBubbleNozzles() {
    constexpr float kSprayDelay = 0.2f;
    bool hasSprayed = false;
    for (const Cell& cell : GetWaitingTriggerCells(ElementType::BubbleNozzle)) {
        if (const Ref<Element> view = Running::ViewOf(cell->Element)) {
            view->ShowTriggerAnim();
        }
        if (const Cells targets = GetBubbleNozzleTargets(); !targets.empty()) {
            Commander_.AddCommand(MakeShared<SprayBubblesCmd>(cell->Element, targets), kSprayDelay);
            hasSprayed = true;
        }
        // The countdown starts again even if the nozzle found no target. Only the return value
        // tells whether a spray was queued.
        cell->Element->ResetTriggerCD();
    }
    return hasSprayed;
}

Engine::Cells Engine::GetBubbleNozzleTargets() const {
    return GetActiveCells(*Grid, CellModel::VerifyBubbleWrapped, true,
                          GameConfig::GetSpawnNumber(ElementType::BubbleNozzle));
}

void Engine::SprayOutBubbles(int amount) {
    // A copy, so that the shuffle leaves the grid's own order alone.
    std::vector<Shared<OutBubbleNozzleModel>> nozzles = Grid->outBubbleNozzles;
    // With enough bubbles for all nozzles the order does not matter. With fewer, chance decides
    // which ones fire.
    if (amount < engine::CountOf(nozzles)) {
        DataUtil::ShuffleArray(nozzles, 0, kNoLimit);
    }
    for (const Shared<OutBubbleNozzleModel>& nozzle : nozzles) {
        const Cell cell = Grid->GetActiveCellAt(nozzle->targetPos());
        // The amount goes down only for a cell that can take a bubble, since the test stops
        // earlier for the others. With an amount of 2 and three nozzles of which the first is
        // blocked, the second and third both fire.
        if (cell && cell->CanBubbled() && amount-- > 0) {
            Commander_.Run<AddBubbleCmd>(cell, nozzle);
        }
    }
}

void OutBubbleNozzle::UpdateView() {
    OnDirectionChange();
}

// At angle 0 the nozzle faces up, and angles grow anticlockwise. A direction that matches none of
// the three steps also gives 0.
void OutBubbleNozzle::OnDirectionChange() {
    const Vector2 way = nozzle()->direction;
    const float angle = SameDirection(way, kStepDown)    ? 180
                        : SameDirection(way, kStepLeft)  ? 90
                        : SameDirection(way, kStepRight) ? 270
                                                         : 0;
    Object()->SetLocalEulerAngles({0, 0, angle});
}

void OutBubbleNozzle::ShowPopAnim() {
    constexpr float kWait = 0.1f;
    constexpr float kRiseTime = 0.3f;
    ShowAnim("launch");
    const Ref<SceneObject> bubble = AssetUtility::CreateBubble(true);
    bubble->SetParent(Object(), false);
    bubble->SetLocalPosition({0, 0, -0.01f});
    // A tenth of the size here and the growth by 10 below cancel out, so the bubble ends at the
    // scale it was created with.
    bubble->SetLocalScale(bubble->LocalScale() / 10.0f);
    CustomActionExtension::RunActions(
        bubble, KDelayTime(kWait), KKSpawn(KKMoveTo(kRiseTime, {0, 1, -0.01f}), KKScaleBy(kRiseTime, 10)), KDestroy());

    if (const Ref<SceneObject> trail = Running::Effects().DoShowEffectAndDestroy(
            "Effects/Particle/Bubble/bubble_flying", PlaceOf(model()->Position()), 0)) {
        // The bubble above is a child of the turned nozzle, so its way is plain "up". The trail is
        // placed by board position instead and needs the nozzle's direction.
        CustomActionExtension::RunActions(trail, KDelayTime(kWait), KKMoveBy(kRiseTime, {nozzle()->direction, 0}),
                                          KDelayTime(kWait), KDestroy());
    }
}

} // namespace match3
