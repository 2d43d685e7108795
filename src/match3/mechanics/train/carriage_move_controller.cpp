/*
 * Moves one carriage along a path of nodes. Init must come first: it stores the path and plans
 * speeding up, cruising and braking. UpdateMoving then turns time into a length, the length into a
 * current node, and the progress past that node into position, scale and animation. After a win
 * the speed builds up frame by frame in place of the plan.
 */
#include "match3/mechanics/train/carriage_move_controller.h"

#include "match3/engine/running.h"
#include "match3/mechanics/train/element_train_carriage.h"
#include "match3/mechanics/train/grid_toy_train.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// A longer frame counts as this much, so a hitch does not make the carriage leap ahead.
constexpr float kLongestStep = 0.05f;
// A station that is entered from below is deeper.
constexpr int kStationFromBelow = 4;
constexpr float kExtraDepth = 0.24f;

GridToyTrain& Train() {
    return *Running::Board().ToyTrain;
}

} // namespace

CarriageMoveController::Node::Node(const Ref<CellModel>& cell, float beginLength)
    : cell(cell), beginLength(beginLength), pos(PlaceOf(cell->Pos())) {
    const ToyTrainModel& train = *Running::GridModel_().trainModel;
    const Ref<CellModel> previous = train.PreTrack(cell);
    const Ref<CellModel> next = train.NextTrack(cell);
    // The first track has no incoming direction, and the last goes on as it came in. In a corner
    // `curDirection` is the sum of both, so right followed by up gives a diagonal.
    inDirection = previous ? pos - Vector2(PlaceOf(previous->Pos())) : kNoStep;
    outDirection = next ? Vector2(PlaceOf(next->Pos())) - pos : inDirection;
    curDirection = SameDirection(inDirection, outDirection) ? inDirection : inDirection + outDirection;
    if (next)
        nextElementOnTrack = Running::ViewOf(next->Element);
}

void CarriageMoveController::Init(std::vector<Node> path) {
    m_nodes = std::move(path);
    m_curNode = 0;
    m_curLength = m_passTime = 0;
    m_isMoving = false;
    // Length is counted in tracks, so four nodes give 3. The path needs at least one node.
    m_length = static_cast<float>(m_nodes.size() - 1);
    if (m_carriage->TestState(ElementTrainCarriage::State::InStation) && Train().station &&
        Train().station->element()->SubType == kStationFromBelow)
        m_length += kExtraDepth;
    m_carriage->UpdateAniDirectionAndFlip(CurNode());

    // A path too short for full speed has no cruise and is all easing.
    const float cruise = std::max(m_length - JustEaseMaxLength(), 0.0f);
    // Speeding up and braking each cover half of the eased length at a constant rate; the root is
    // the time of one, and the factor counts both.
    m_easeTime = 2 * std::sqrt((m_length - cruise) / a);
    m_totalTime = m_easeTime + cruise / MaxSpeed;
}

void CarriageMoveController::UpdateMoving(float deltaTime) {
    deltaTime = std::min(deltaTime, kLongestStep);
    m_passTime += deltaTime;
    m_curLength = std::min(Train().model->win ? WinningLength(deltaTime) : PlannedLength(), m_length);
    RefreshCurNode();

    const Node& node = CurNode();
    const float progress = m_curLength - node.beginLength;
    // Running out of either time or length ends the move, and the carriage is then put exactly on
    // the last node.
    m_isMoving = m_passTime < m_totalTime && m_curLength < m_length;
    m_carriage->Object()->SetLocalPosition(
        {m_isMoving ? node.pos + node.outDirection * progress : m_nodes.back().pos, 0});

    if (m_carriage->TestState(ElementTrainCarriage::State::InStation))
        ShowEnteringStation(progress);
    else
        ShowPassing(progress);
    // At the middle the carriage turns towards the next node, once per node. ShowEnteringStation
    // shares `halfPassed` and runs earlier, so in a station it may have used the flag already.
    if (progress >= 0.5f && HasNextNode() && !std::exchange(m_nodes[m_curNode].halfPassed, true)) {
        m_carriage->UpdateAniDirectionAndFlip(m_nodes[m_curNode + 1]);
        m_carriage->SetAnimationMoving1();
    }
    // The clip runs once per half track: a progress of 0.25 and one of 0.75 both show it at 0.5.
    m_carriage->UpdateCurAnimationPercentage(2 * std::fmod(progress, 0.5f));
}

float CarriageMoveController::WinningLength(float deltaTime) {
    if (m_carriage->isHead())
        Train().SetMovingSoundVolume(m_passTime / 0.4f);
    // Init does not reset this speed, so it carries over to the next path. Only a carriage in a
    // station may exceed `MaxSpeed`.
    m_lastSpeedWin += deltaTime * a;
    if (!m_carriage->TestState(ElementTrainCarriage::State::InStation))
        m_lastSpeedWin = std::min(m_lastSpeedWin, MaxSpeed);
    return m_curLength + deltaTime * m_lastSpeedWin;
}

// The head turns the sound up as it starts, and the tail turns it down as it brakes.
float CarriageMoveController::PlannedLength() const {
    const float ramp = m_easeTime / 2;
    const float timeLeft = m_totalTime - m_passTime;
    if (m_passTime < ramp) {
        if (m_carriage->isHead())
            Train().SetMovingSoundVolume(m_passTime / ramp);
        return a * m_passTime * m_passTime / 2;
    }
    if (timeLeft <= ramp) {
        // A path of length 0 has no ramp, and the test keeps it from dividing by zero.
        if (m_carriage->isTail() && ramp > 0)
            Train().SetMovingSoundVolume(timeLeft / ramp);
        // Braking is measured back from the end, so no time left gives the full length.
        return m_length - a * timeLeft * timeLeft / 2;
    }
    return JustEaseMaxLength() / 2 + (m_passTime - ramp) * MaxSpeed;
}

void CarriageMoveController::RefreshCurNode() {
    // One frame may pass several nodes, and each is shown in turn.
    while (HasNextNode() && m_nodes[m_curNode + 1].beginLength <= m_curLength) {
        ++m_curNode;
        m_carriage->UpdateAniDirectionAndFlip(CurNode());
        m_carriage->SetAnimationMoving();
    }
}

void CarriageMoveController::ShowPassing(float progress) {
    if (progress <= 0.5f) {
        // The head shrinks the piece ahead to nothing by the middle of the track. The tail then
        // lets the piece on its own cell grow back: 0.2 at a progress of 0.55, and full size from
        // 0.95.
        if (m_carriage->isHead() && HasNextNode())
            ScalePiece(CurNode().nextElementOnTrack, 1 - 2 * progress);
    } else if (const Ref<Element> piece = m_carriage->isTail() ? Running::ViewOf(CurNode().cell->Element) : nullptr) {
        piece->ResetPosition();
        ScalePiece(piece, engine::Clamp01(2 * (progress - 0.5f) + 0.1f));
    }
}

void CarriageMoveController::ShowEnteringStation(float progress) {
    const auto station = CurNode().nextElementOnTrack.As<ElementTrainStation>();
    if (!station)
        return;
    // The carriage shrinks as it goes in, down to 0.65 at a progress of 1.
    ScalePiece(m_carriage, 1 - 0.35f * progress);
    if (progress >= 0.5f && !std::exchange(m_nodes[m_curNode].halfPassed, true))
        station->OneCarriageIn();
}

void CarriageMoveController::ScalePiece(const Ref<Element>& piece, float share) {
    // The scale is taken from the initial one, so repeated calls do not compound.
    if (piece && piece->childNode)
        piece->childNode->SetLocalScale(piece->childNOdeInitLocalScale * Vector3(share, share, 1));
}

} // namespace match3
