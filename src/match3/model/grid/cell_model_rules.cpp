#include "match3/model/grid/cell_model.h"

#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

// The widest blast that the table of locked cells knows.
constexpr int kMaxLockRadius = 2;

// A board that no engine plays is at rest.
bool IsBoardMoving() {
    const Ref<Engine>& running = Engine::Existing();
    return running && !running->IsStable();
}

} // namespace

bool CellModel::HasReceiveDelay() const {
    const Ref<Engine>& running = Engine::Existing();
    return running && running->Commander_.IsContainDelayRecvs(this);
}

// A last-resort shuffle reaches under closed curtains too.
bool CellModel::IsHiddenByCurtain() const {
    const Ref<Engine>& running = Engine::Existing();
    return HasClosedCurtain() && !(running && running->Round.shuffleType == ShuffleType::ContainCellsUnderCurtains);
}

bool CellModel::HasTriggerableBomb() const {
    return Element && (Element->IsStripedBomb() || Element->IsSquareBomb() || Element->IsBigBomb() ||
                       Element->IsVertAndBomb() || Element->IsPlane());
}

bool CellModel::IsSwappable() const {
    return Element && Element->IsSwappable() && (!Obstacle || Obstacle->IsSwappable()) && !IsHiddenByCurtain() &&
           IsAvailable();
}

bool CellModel::IsSwapingCell() const {
    const Ref<LevelController> controller = LevelController::Current();
    return controller && controller->isSwapping &&
           (controller->SwapActiveCell == this || controller->SwapPassiveCell == this);
}

bool CellModel::CanShuffle() const {
    return !Obstacle && HasElement(ElementType::Jelly) && !IsHiddenByCurtain();
}

bool CellModel::Moveable() const {
    return Element && !HasRestlessElement() && !IsBlockMove() && IsAvailable() && !IsSwapingCell();
}

bool CellModel::IsBlockMove() const {
    return (Obstacle && !Obstacle->IsMovable()) || (Element && !Element->IsMovable());
}

bool CellModel::IsBlockConveyor() const {
    return (Element && Element->IsBlockConveyor()) || (Obstacle && Obstacle->IsBlockConveyor()) ||
           (m_addition && m_addition->IsBlockConveyor());
}

ElementColor CellModel::ShowedColor() const {
    return Element && !(Obstacle && Obstacle->IsCoverColor()) ? Element->Color() : ElementColor::None;
}

ElementColor CellModel::ShowedJellyColor() const {
    return Element && Element->IsJellyOrMarkedJelly() ? ShowedColor() : ElementColor::None;
}

bool CellModel::CanMatch(ElementColor color) const {
    return color != ElementColor::None && Matchable() && Element->Color() == color;
}

bool CellModel::Eliminateable() const {
    return Element && !Element->IsDead() && Element->IsElimByMatch() && IsAvailable();
}

bool CellModel::IsElimByMatch() const {
    return Element && !Element->IsDead() && Element->IsElimByMatch() && !(Obstacle && Obstacle->IsCoverColor()) &&
           !HasReceiveDelay();
}

bool CellModel::IsElimByBomb() const {
    if (Obstacle) {
        return Obstacle->IsElimByBomb();
    }
    return Element ? Element->IsElimByBomb() : m_addition && m_addition->IsElimByBomb();
}

bool CellModel::IsSideElimByPoint() const {
    if (Obstacle && Obstacle->IsSideElimByPoint()) {
        return true;
    }
    return (!Obstacle || Obstacle->IsElimBySideElimDown()) && Element && Element->IsSideElimByPoint();
}

bool CellModel::IsSideElimByMatch() const {
    if (Obstacle && (Obstacle->IsSideElimByMatch() || Obstacle->Type == ObstacleType::Container)) {
        return true;
    }
    return (!Obstacle || Obstacle->IsElimBySideElimDown()) && Element && Element->IsSideElimByMatch();
}

bool CellModel::IsBlockStripedBomb() const {
    return Obstacle ? Obstacle->IsBlockStripedBomb() : Element && Element->IsBlockStripedBomb();
}

bool CellModel::CanElimateToDead() const {
    return Element && Element->Hp() == 1 && (!Obstacle || Obstacle->IsPassElim());
}

bool CellModel::CanCellFormComplex() const {
    return CanElimateToDead() && !Element->IsSquareBomb() && !Element->IsPlane() && !Element->IsGift();
}

bool CellModel::CanDelayFormComplex() const {
    return CanElimateToDead() && (Element->IsSquareBomb() || Element->IsPlane());
}

int CellModel::Weight() const {
    return HasComplexElement() ? Element->SubType * 10 : 0;
}

bool CellModel::AcceptsSpread() const {
    return (!Element || !Element->IsSteady() || Element->IsMovable() || Element->IsSwappable()) && IsAvailable();
}

bool CellModel::HoneyJarTarget() const {
    return !Obstacle && Element && (Element->IsBomb() || Element->IsJellyOrMarkedJelly());
}

bool CellModel::CanBubbled() const {
    return !Obstacle && HasStableElement() && Element->CanBubbleWrapped() && !CanBreakBubble() && IsAvailable();
}

// Popcorn is the purple jelly, so it never replaces one.
bool CellModel::CanPopInto(ElementType type) const {
    return !Obstacle && HasElement(type) && Element->Color() != ElementColor::Purple && IsAvailable();
}

bool CellModel::VerifySpawnPopcorn(const Ref<CellModel>& cell) {
    return cell->CanPopInto(ElementType::Jelly);
}

bool CellModel::VerifySpawnPopcornMarkedJelly(const Ref<CellModel>& cell) {
    return cell->CanPopInto(ElementType::MarkedJelly);
}

bool CellModel::CanUseProp(PropsType prop) const {
    if (!IsAvailable() || IsCompletelyEmpty()) {
        return false;
    }
    switch (prop) {
    case PropsType::Spoon:
    case PropsType::Plane: return !HasClosedCurtain() && TopLayerAccepts(prop);
    case PropsType::Brush:
    case PropsType::Glove: return Element && TopLayerAccepts(prop);
    case PropsType::ColorBomb: return IsElimByMatch() && !Element->IsComplex();
    case PropsType::AddMoves: return true;
    default: return false;
    }
}

bool CellModel::TopLayerAccepts(PropsType prop) const {
    if (Obstacle) {
        return Obstacle->CanUseProp(prop);
    }
    return (Element && Element->CanUseProp(prop)) || (m_addition && m_addition->CanUseProp(prop));
}

bool CellModel::HasValidDirectionTobeSlideBy(const Ref<CellModel>& other) const {
    return SameDirection(direction, other->direction) ||
           direction + other->direction == Vector2(col - other->col, row - other->row);
}

bool CellModel::NeedMoveElementToNextCell() const {
    Ref<CellModel> from = m_grid->GetCellAt(Pos());
    for (Ref<CellModel> cell = next; cell; from = cell, cell = cell->next) {
        if (cell->IsBlockMove()) {
            return false;
        }
        const bool isOpen = cell->IsEmpty() && cell->IsAllowReceive() && !m_grid->IsBorderBlock(from, cell);
        if (isOpen || cell->IsWaitReceive() || cell->HasReceiveDelay() || cell->HasRestlessElement()) {
            return true;
        }
    }
    return false;
}

bool CellModel::HasConveyorInPreCell() const {
    for (Ref<CellModel> cell = prev; cell && !cell->IsBlockMove(); cell = cell->prev) {
        if (cell->HasConveyor()) {
            return true;
        }
    }
    return false;
}

void CellModel::ClearBombLockSwapable() {
    rowLockedListByBomb.clear();
    colLockedListByBomb.clear();
    colorLockedListByBomb.clear();
    cellLockedDicByBomb.clear();
    cellLockedListByReplace.clear();
}

bool CellModel::IsCellLockedThisFrameByReplace() const {
    return engine::Contains(cellLockedListByReplace, Pos());
}

bool CellModel::IsCellLockedThisFrameByBomb() const {
    if (engine::Contains(rowLockedListByBomb, row) || engine::Contains(colLockedListByBomb, col) ||
        !colorLockedListByBomb.empty()) {
        return true;
    }
    return std::ranges::any_of(cellLockedDicByBomb, [this](const auto& blast) {
        const auto& [centre, radius] = blast;
        return std::max(std::abs(centre.row - row), std::abs(centre.col - col)) <= std::min(radius, kMaxLockRadius);
    });
}

bool CellModel::IsCellLockedToEngineThisFrame() const {
    if (IsBoardMoving() &&
        ((!IsBlockMove() && !IsForbidReceive()) || HasRestlessElement() || NeedMoveElementToNextCell())) {
        return true;
    }
    return IsCellLockedThisFrameByReplace() || IsCellLockedThisFrameByBomb();
}

bool CellModel::IsCellLockedPlayerSwapThisFrame() const {
    if (IsBoardMoving()) {
        const bool mayRideBelt = !m_grid->conveyorBelts.empty() && (HasConveyor() || HasTriggerableBomb());
        if (mayRideBelt || Engine::Existing()->Commander_.ContainsSwapBlockingCommand()) {
            return true;
        }
    }
    return IsCellLockedToEngineThisFrame();
}

} // namespace match3
