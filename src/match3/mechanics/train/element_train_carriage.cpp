/*
 * Runs a carriage as a state machine and draws it to match. SetState does the entry work of a
 * state; Update leaves the timed states by a table and hands the two rolling ones to Roll, which
 * steps the move controller. A roll goes from a staggered wait through Moving to Stoping and
 * Still, or on a win through InStation and Collect to Died. Still has to come first, as it creates
 * the controller that the later steps use without a check.
 */
#include "match3/mechanics/train/element_train_carriage.h"

#include "engine/audio/audio_source.h"
#include "engine/rig/rig.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/train/grid_toy_train.h"
#include "match3/model/steps.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr float kCouplingLength = 0.7f;

GridToyTrain& Train() {
    return *Running::Board().ToyTrain;
}

// A rig mirrors a coupling's bone to say that the coupling runs under the carriage.
bool IsOnTop(const engine::BoneFollower& end) {
    const std::optional<engine::Affine> bone = end.rig->BonePlacement(end.bone);
    // Mirroring the whole rig turns the sign as well, and comparing with flipX cancels that out: a
    // plain bone in a flipped rig has a negative determinant, and false != true counts as on top.
    // A bone that isn't found counts as under.
    return bone && (bone->Determinant() > 0) != end.rig->flipX;
}

} // namespace

REGISTER_COMPONENT(ElementTrainCarriage);
REGISTER_COMPONENT(ElementTrainStation);

void ElementTrainCarriage::Describe(Fields& fields) {
    fields.Add("effect", m_effect);
    fields.Add("joint", joint);
    fields.Add("jointHead", jointHead);
}

// One that belongs to no train, such as the copy that flies to the goal, has the number 0.
void ElementTrainCarriage::InitView() {
    Element::InitView();
    joint->Object()->SetActive(false);
    if (element()->SubType != 0)
        SetState(State::Still);
    else if (m_effect)
        m_effect->SetActive(false);
}

void ElementTrainCarriage::SetNextCarriage(const Ref<ElementTrainCarriage>& next) {
    m_nextTrainCarriage = next;
    joint->Object()->SetActive(static_cast<bool>(next));
}

void ElementTrainCarriage::ShowClickAnim() {
    if (isHead() && TestState(State::Still))
        Train().OnClick();
}

void ElementTrainCarriage::InitMoveController() {
    m_moveController->Init(movePath);
    Await(State::DelayBeforeMove, 0);
}

void ElementTrainCarriage::Await(State state, float extraDelay) {
    // The head is number 1 and waits only the extra. The third carriage adds 2 * 0.1 s, so with a
    // ticket's 0.2 s it starts after 0.4 s.
    m_delayTime = static_cast<float>(element()->SubType - 1) * CARRIAGE_ANIM_DELAY + extraDelay;
    SetState(state);
}

void ElementTrainCarriage::Update() {
    struct Exit {
        State from;
        float seconds;
        State to;
    };
    // Built anew on each call, since some rows hold the current m_delayTime. A state without a
    // row, such as Ready, lasts until something else calls SetState.
    const Exit exits[] = {
        {State::DelayBeforeMove, m_delayTime, State::Moving},
        {State::DelayBeforeCollectTicket, m_delayTime, State::CollectTicket},
        {State::CollectTicket, 0.667f, State::Ready},
        {State::DelayBeforeClick, m_delayTime, State::Click},
        {State::Click, 0.667f, State::Still},
        {State::Stoping, 0.533f, State::Still},
        {State::Collect, 0.28f, State::Died},
    };
    m_state.Tick();
    if (TestState(State::Moving) || TestState(State::InStation))
        return Roll();
    const auto exit = std::ranges::find(exits, m_state.value, &Exit::from);
    if (exit != std::end(exits) && m_state.time >= exit->seconds)
        SetState(exit->to);
}

void ElementTrainCarriage::Roll() {
    if (!m_moveController->IsOver())
        m_moveController->UpdateMoving(Time::Delta());
    else if (TestState(State::InStation))
        SetState(State::Collect);
    else
        SetState(Train().model->win ? State::InStation : State::Stoping);
}

void ElementTrainCarriage::SetState(State state) {
    // Entered before the work below, because that work may change the state again: on a win
    // Collect goes straight on to Died, which must be written last.
    m_state.Enter(state);
    switch (state) {
    case State::Still: ResetMoveController(); return ShowHeadingClip("still_", true);
    case State::Moving: m_moveController->Start(); return SetAnimationMoving();
    case State::CollectTicket:
        if (isHead())
            ShowHeadingClip("collect_", false);
        return;
    case State::Ready: return ShowHeadingClip("shake_", true);
    case State::Click: return ShowHeadingClip("click_", true);
    case State::Stoping: {
        // Read before the reset, which leaves a path of one cell whatever was travelled.
        const bool hasMoved = movePath.size() > 1;
        StopSound();
        ResetMoveController();
        return ShowHeadingClip(hasMoved ? "stop_" : "hinder_", true);
    }
    case State::InStation: return EnterStation();
    case State::Collect: return Collect();
    case State::Died: return DestroySelf();
    default: return;
    }
}

void ElementTrainCarriage::ResetMoveController() {
    movePath.clear();
    ExtendPath(Running::CellOf(*element()));
    m_moveController.emplace(this).Init(movePath);
}

void ElementTrainCarriage::EnterStation() {
    if (Train().station)
        Train().station->TrainRollBegin();
    movePath.clear();
    for (Ref<CellModel> cell = Running::CellOf(*element()); cell; cell = Train().model->NextTrack(cell))
        ExtendPath(cell);
    // The controller is kept here, not replaced as in ResetMoveController, so that the speed it
    // has reached carries into this run.
    m_moveController->Init(movePath);
    m_moveController->Start();
}

void ElementTrainCarriage::Collect() {
    constexpr int kCarriage = ToInt(ElementType::TrainCarriage);
    const Ref<CellModel> cell = Running::CellOf(*element());
    StopSound();
    joint->Object()->SetActive(false);
    ShowHeadingClip("broken_", false);
    Engine::Instance()->EliminateCell(cell, ElimSource::None);

    // Only the head reports to the goals, so a train counts once however many carriages it has.
    if (isHead()) {
        Train().model->collected = true;
        LevelModel& level = Running::Level();
        if (level.CheckThenGetRemainNumOfTarget(ItemType::Element, kCarriage, ElementColor::None) > 0)
            ShowCollectAnim(level.TryAddElimItemToTargets(ItemType::Element, kCarriage, ElementColor::None));
    }
    if (Train().model->win)
        return SetState(State::Died);
    Running::ShowEffect("Effects/Particle/mirror/Mirror_2", PlaceOf(cell->Pos()), 1.4f);
    Engine::Instance()->SetCellRecvDelayTime(cell, 1);
}

void ElementTrainCarriage::StopSound() const {
    // The sound belongs to the whole train. The tail sets off last, so leaving this to it keeps
    // the sound on while those in front stop.
    if (isTail())
        Train().audioSource->Stop();
}

std::string ElementTrainCarriage::GetAnimNameBaseOnDirection(Vector2 direction, bool updateLocalScale) {
    const std::pair<Vector2, const char*> headings[] = {
        {{1, 0}, "ce"}, {{0, 1}, "up"}, {{0, -1}, "down"}, {{1, 1}, "45up"}, {{1, -1}, "45down"}};
    for (const auto& [heading, name] : headings) {
        // Left headings are folded onto the right ones: (-1, 1) is matched as (1, 1), gives "45up"
        // and sets flipX. Straight up or down has x = 0 and clears it.
        if (!SameDirection(heading, {std::abs(direction.x), direction.y}))
            continue;
        if (updateLocalScale)
            anim()->flipX = direction.x < 0;
        return name;
    }
    return {};
}

void ElementTrainCarriage::UpdateAniDirectionAndFlip(const Node& node) {
    // Only the current heading may set the flip. A turn from left to up gives "ce", "45up" and
    // "up" with the rig mirrored, so the half cell into the centre uses "go_ce_45up" and the half
    // out of it "go_45up_up".
    m_curAnimNameDirection = GetAnimNameBaseOnDirection(node.curDirection, true);
    m_preAnimNameDirection = GetAnimNameBaseOnDirection(node.inDirection, false);
    m_nextAnimNameDirection = GetAnimNameBaseOnDirection(node.outDirection, false);
}

void ElementTrainCarriage::SetRollingClip(const std::string& from, const std::string& to) {
    m_curAnimation = anim()->Play(from == to ? "go_" + from : fmt::format("go_{}_{}", from, to));
    m_curAnimation->timeScale = 0;
    anim()->SetToSetupPose();
}

void ElementTrainCarriage::UpdateCurAnimationPercentage(float percentage) {
    m_curAnimation->time = m_curAnimation->length * percentage;
}

std::pair<int, float> ElementTrainCarriage::DepthKey() const {
    constexpr float kStepsPerUnit = 1e5f;
    const Node& node = m_moveController->CurNode();
    // Rounding keeps float noise from parting level carriages: heights 1.000001 and 1.000004 both
    // give 100000, and the bend decides. A turn from level to down gives -1 and sorts before a
    // straight run's 0.
    return {static_cast<int>(std::lround(Object()->Position().y * kStepsPerUnit)),
            node.outDirection.y - node.inDirection.y};
}

void ElementTrainCarriage::UpdateCarriageSortingZ(int index) {
    // Steps of two offsets leave a slot between neighbours for a coupling: index 0 lies at -0.05
    // and index 1 at -0.0498. The smaller is nearer.
    Object()->SetLocalPosition(
        {Vector2(Object()->LocalPosition()), static_cast<float>(index) * 2 * MIN_Z_OFFSET + Z_TOP});
}

// The coupling's picture points left from its bone; it is turned and stretched to the carriage behind.
void ElementTrainCarriage::UpdateJoint() {
    if (!m_nextTrainCarriage || m_nextTrainCarriage->IsCollected())
        return;
    engine::BoneFollower& rear = *m_nextTrainCarriage->jointHead;
    // The head has a single coupling point without a number; on the others 1 is the front one and
    // 2 the rear.
    joint->bone = fmt::format("chetou_{}_lianjie{}", m_curAnimNameDirection, isHead() ? "" : "2");
    rear.bone = fmt::format("chetou_{}_lianjie1", m_nextTrainCarriage->m_curAnimNameDirection);
    joint->Follow();
    rear.Follow();

    const Vector2 way = rear.Object()->Position() - joint->Object()->Position();
    joint->Object()->SetLocalEulerAngles({0, 0, engine::SignedAngle(kStepLeft, way)});
    joint->Object()->Child(0)->SetLocalScale({engine::Length(way) / kCouplingLength, 1, 1});
    UpdateJointSortingZ();
}

void ElementTrainCarriage::UpdateJointSortingZ() {
    const float own = Object()->LocalPosition().z;
    const float rear = m_nextTrainCarriage->Object()->LocalPosition().z;
    const bool isOverOwn = IsOnTop(*joint);
    float z = (own + rear) / 2;
    // If both ends agree, the coupling goes in front of both carriages or behind both; if not, it
    // stays halfway, over one and under the other. With own at -0.05 and rear at -0.0498 that
    // makes -0.0501, -0.0497 or -0.0499.
    if (isOverOwn == IsOnTop(*m_nextTrainCarriage->jointHead))
        z = isOverOwn ? std::min(own, rear) - MIN_Z_OFFSET : std::max(own, rear) + MIN_Z_OFFSET;
    joint->Object()->Child(0)->SetLocalPosition({0, 0, z - own});
}

void ElementTrainStation::SetState(State state) {
    m_state = state;
    if (state == State::OneCarriageIn)
        ShowAnim("in_2");
    else
        ShowAnim(state == State::Still ? "still" : "in_1", true);
}

void ElementTrainStation::TrainRollBegin() {
    // Carriages call this one after another as they enter. After the first the state is no longer
    // Still, so later calls neither restart the clip nor undo "in_2".
    if (m_state == State::Still)
        SetState(State::RollBegin);
}

void ElementTrainStation::AdjustZOrder(const Ref<Grid>& grid) {
    m_zOffset = Z_OFFSET;
    Element::AdjustZOrder(grid);
}

} // namespace match3
