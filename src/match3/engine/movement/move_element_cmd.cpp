/*
 * Carries one piece from its cell, or from above a generator, to its target. Start sets the speed
 * and the first mark to reach; each Update turns time into a distance, which Advance spends from
 * mark to mark while EnterCell moves the model between cells along the way. UpdateNextPos picks
 * the next mark or ends the move, and Land hands the piece to the target cell and to
 * MoveDoneElements. Speed and unspent distance live in the piece's MoveInfo_, so they pass to the
 * next command when the piece falls on.
 */
#include "match3/engine/movement/move_element_cmd.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

constexpr float kMaskedZ = -0.1f;
// Must stay under one half. Entering a cell at 3 from above places the piece at 3.499, which
// rounds to 3, while 3.5 would round to 4.
constexpr float kJustInsideCell = 0.499f;

void SetPlace(const Ref<SceneObject>& object, Vector2 position) {
    object->SetLocalPosition({position, object->LocalPosition().z});
}

void SetDepth(const Ref<SceneObject>& object, float z) {
    object->SetLocalPosition({Vector2(object->LocalPosition()), z});
}

} // namespace

MoveElementCmd::MoveElementCmd(Shared<ElementModel> elem, Vector2 direction, Ref<CellModel> targetCell,
                               Ref<CellModel> generatorCell)
    : m_elemModel(std::move(elem)),
      m_elemView(Running::ViewOf(m_elemModel)),
      m_direction(direction),
      m_originCell(Running::CellOf(*m_elemModel)),
      m_targetCell(std::move(targetCell)),
      m_genCell(std::move(generatorCell)),
      m_acceleration(Running::Controller().ElemMoveSpeedController_.Acceleration),
      m_maxSpeed(Running::Controller().ElemMoveSpeedController_.MaxVelocity),
      m_isGenCellArrived(!m_genCell) {
    // A new piece starts outside the board and may have no origin cell, so m_genCell has to be
    // tested before m_originCell is used.
    if (!m_genCell && m_originCell->HasObstacle() && m_originCell->Obstacle->MoveWithElement()) {
        m_obstacleModel = m_originCell->Obstacle;
        m_obstacleView = Running::Board().GetObstacle(m_obstacleModel);
    }
}

GridPosition MoveElementCmd::currPos() const {
    return m_elemModel->Position();
}

Vector2 MoveElementCmd::currViewPos() const {
    return m_elemView ? m_elemView->Object()->LocalPosition() : PlaceOf(currPos());
}

void MoveElementCmd::Start() {
    MoveInfo& move = m_elemModel->MoveInfo_;
    m_elemModel->isMoving = true;
    move.destCell = m_targetCell;

    // A piece that is still falling from its last step keeps its speed, and its falling animation
    // is not restarted unless it turns.
    const bool startsFromRest = move.HasInitialVelocity();
    if (startsFromRest) {
        move.velocity = Running::Controller().ElemMoveSpeedController_.InitialVelocity;
    }
    const bool turns =
        ItemView::GetDirectionalName(move.moveEndDirection, false) != ItemView::GetDirectionalName(m_direction, false);
    if ((startsFromRest || turns) && m_elemView && m_elemView->CanShowFallingOrDroppedAnim()) {
        m_elemView->ShowFallingAnim(m_direction);
    }
    if (!m_isGenCellArrived) {
        MaskMovingElement();
    }
    // Spends the distance left over from the previous step, so a piece does not hesitate at each
    // cell. The exchange clears it, or it would be added again.
    PlaceViews(currViewPos() + m_direction * std::exchange(move.lengthLeft, 0.0f));
    UpdateNextPos();
}

void MoveElementCmd::Update(float deltaTime) {
    if (IsDone()) {
        return;
    }
    // Comes before the death check, so that a piece whose place was taken is judged by its
    // replacement.
    ResetMovingElement();
    if (m_elemModel->IsDead()) {
        Done();
        return;
    }
    float& velocity = m_elemModel->MoveInfo_.velocity;
    // The average of the old and new speed gives the distance. From 4 with acceleration 20 over
    // 0.1 s the speed becomes 6 and the piece moves 0.5; with a maximum of 5 it moves 0.45.
    const float before = std::exchange(velocity, std::min(m_maxSpeed, velocity + m_acceleration * deltaTime));
    // A piece without a view still has to arrive, or the board would never rest.
    Advance(m_elemView ? (before + velocity) / 2 * deltaTime : 1);
}

// Follows the piece that has taken this one's place.
void MoveElementCmd::ResetMovingElement() {
    // A replacement may itself have been replaced, hence the loop. Clearing m_isMasked lets
    // MaskMovingElement work on the new view, which has a depth of its own to save.
    while (m_elemModel->AlternateElement) {
        m_elemModel = std::exchange(m_elemModel->AlternateElement, nullptr);
        m_elemView = Running::ViewOf(m_elemModel);
        if (std::exchange(m_isMasked, false)) {
            MaskMovingElement();
        }
    }
}

void MoveElementCmd::Advance(float distance) {
    Vector2 position = currViewPos();
    while (distance > 0) {
        if (IsDone()) {
            m_elemModel->MoveInfo_.lengthLeft = distance;
            return;
        }
        position += m_direction * distance;
        // Multiplying by the direction makes the value positive past the mark on either heading.
        // From 8.3 going down 0.5 with the mark at 8, the position is 7.8 and the overshoot 0.2;
        // the piece is set on 8 and the loop spends the 0.2 towards 7.
        const Vector2 overshoot = (position - m_nextPos) * m_direction;
        distance = m_direction.y != 0 ? overshoot.y : overshoot.x;
        const bool isReached = distance >= 0;
        if (isReached) {
            position = m_isCrossing ? FarSideOfGap() : m_nextPos;
        }
        if (!ChangePosition(position)) {
            return;
        }
        if (isReached) {
            UpdateNextPos();
        }
    }
}

void MoveElementCmd::UpdateNextPos() {
    const Vector2 here = PlaceOf(currPos());
    // The piece has just come out on the far side, so it first heads for the centre of the cell it
    // is now in.
    if (std::exchange(m_isCrossing, false)) {
        m_nextPos = here;
        return;
    }
    if (currPos() == m_targetCell->Pos() && !m_genCell) {
        Done();
        return;
    }
    m_nextPos = here + m_direction;
    if (IsDiagonal()) {
        return;
    }
    const GridPosition ahead = Step(currPos(), m_direction);
    if (m_genCell) {
        // Clearing m_genCell makes the next EnterCell treat the generator as a real cell. A piece
        // starting at row 10 for a generator at row 8 first passes row 9 with only its position
        // changing.
        if (ahead == m_genCell->Pos()) {
            m_genCell = nullptr;
        }
        return;
    }
    m_isGenCellArrived = true;
    const Ref<CellModel> cell = Running::CellOf(*m_elemModel);
    const Ref<CellModel> cellAhead = Running::GridModel_().GetCellAt(ahead);
    if ((cell && cell->IsInTeleporter()) || (cellAhead && cellAhead->isShaft)) {
        m_isCrossing = true;
        // Stops at the cell's edge, from where Advance jumps to FarSideOfGap, so the piece never
        // enters the cells in between.
        m_nextPos = here + m_direction * 0.5f;
        MaskMovingElement();
    }
}

Vector2 MoveElementCmd::FarSideOfGap() const {
    const CellModel& far = *m_targetCell;
    return Vector2(PlaceOf(far.Pos())) -
           kJustInsideCell * (IsNoDirection(far.InDirection) ? far.direction : far.InDirection);
}

// False when the piece ahead is in the way.
bool MoveElementCmd::ChangePosition(Vector2 newPos) {
    // Halves go away from zero.
    const GridPosition pos{static_cast<int>(std::lround(newPos.y)), static_cast<int>(std::lround(newPos.x))};
    // A diagonal step only grazes the corners of the cells beside it.
    const bool changesCell = pos != currPos() && (!IsDiagonal() || pos == m_targetCell->Pos());
    // The cell is entered before the views move. When it is refused, the picture stays put and the
    // next Update tries again.
    if (changesCell && !EnterCell(pos)) {
        return false;
    }
    PlaceViews(newPos);
    return true;
}

bool MoveElementCmd::EnterCell(GridPosition pos) {
    if (!m_genCell) {
        const Ref<CellModel> from = Running::CellOf(*m_elemModel);
        const Ref<CellModel> to = Running::GridModel_().GetCellAt(pos);
        // A live piece blocks the way and the speeds are brought into line; a dead one is simply
        // replaced.
        if (to && to->HasElement() && !to->Element->IsDead()) {
            m_elemModel->MoveInfo_.CheckThenSyncVelocity(to->Element->MoveInfo_);
            return false;
        }
        const auto takeSoundFlag = [this](CellModel& cell) {
            m_elemModel->soundFlag = std::exchange(cell.hasSoundFlag, false);
        };
        // The cell is cleared only if it still holds this piece, so that no other is wiped out.
        if (from && from->Element == m_elemModel) {
            from->ReplaceElement(nullptr);
            takeSoundFlag(*from);
        }
        if (to) {
            to->ReplaceElement(m_elemModel);
            takeSoundFlag(*to);
        }
    }
    m_elemModel->SetPosition(pos);
    // Only the position follows here; the obstacle changes cells in Land.
    if (m_obstacleModel) {
        m_obstacleModel->SetPosition(pos);
    }
    return true;
}

void MoveElementCmd::PlaceViews(Vector2 position) const {
    if (m_elemView) {
        SetPlace(m_elemView->Object(), position);
    }
    if (m_obstacleView) {
        SetPlace(m_obstacleView->Object(), position);
    }
}

void MoveElementCmd::MaskMovingElement() {
    // A second call must do nothing, or it would save kMaskedZ as the original depth.
    if (!m_elemView || std::exchange(m_isMasked, true)) {
        return;
    }
    m_elemView->PrepareForMask();
    m_elemView->SetIsGridMasked(true);
    m_originalZ = m_elemView->Object()->LocalPosition().z;
    SetDepth(m_elemView->Object(), kMaskedZ);
}

void MoveElementCmd::Done() {
    // Set for a dead piece too, or it would hold up the generator's queue in NewMoveElements.
    m_isGenCellArrived = true;
    if (m_elemModel->IsDead()) {
        // SetCellRecvDelayTime acts only on a shut cell, so the waiting target is shut first and
        // then scheduled to reopen.
        m_targetCell->ForbidToReceive();
        Engine::Instance()->SetCellRecvDelayTime(m_targetCell, 0);
    } else {
        Land();
    }
    BaseCommand::Done();
}

void MoveElementCmd::Land() {
    m_elemModel->isMoving = false;
    m_targetCell->AddElement(m_elemModel);
    if (m_obstacleModel) {
        m_originCell->RemoveObstacle();
        m_targetCell->AddObstacle(m_obstacleModel);
    }
    // This record is what later keeps the piece from sliding back upstream.
    m_elemModel->UpdateMinPosWeight(m_targetCell);
    // Restores the view before a gift can swap it for another one.
    if (m_isMasked && m_elemView) {
        m_elemView->SetIsGridMasked(false);
        SetDepth(m_elemView->Object(), m_originalZ);
    }

    const bool giftTurns = m_elemModel->IsGift() && m_elemModel->willElimGift;
    if (const Shared<ElementModel> content = giftTurns ? Running::Level().GenerateGiftElement() : nullptr) {
        Engine::Instance()->ReplaceElement(m_elemModel, content, true, true);
        // From here on the new piece stands for the move, so the direction and the
        // MoveDoneElements entry below go to it and not to the gift.
        m_elemModel = content;
        m_elemView = Running::ViewOf(content);
        m_elemView->ShowBombAnim();
    }
    // The next Start compares this with its own direction to see whether the piece turns.
    m_elemModel->MoveInfo_.moveEndDirection = m_direction;
    Engine::Instance()->MoveDoneElements.Set(m_elemModel, m_direction);
}

} // namespace match3
