/*
 * Runs a bomb that blasts the cells around its piece twice. The first Update fires the first
 * pulse, and the command then idles until StartSecondBomb allows the second. After that pulse the
 * piece leaves its cell, and a piece due to be born there is shown before Done puts it on the
 * board. If the bomb has dropped out of the active cells by then, it is swapped for another piece
 * and the command ends without a second pulse. The merged form delays all this until its combining
 * animation is over.
 */
#include "match3/engine/specials/elim_square_cmd.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_log.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr int kPulses = 2;
constexpr float kRecvDelay = GameTuning::SQUARE_EXPLODE_RECV_DELAY;

} // namespace

ElimSquareCmd::ElimSquareCmd(Shared<ElementModel> element, int power)
    : m_element(std::move(element)),
      m_view(Running::ViewOf(m_element)),
      m_lockSwapableGrid(m_element->Position()),
      m_power(power) {
    // The piece has to stand in its cell through the first pulse, so it is locked by itself, given
    // one hit point and put back. LeaveCell undoes all three.
    m_element->ElimLocker = m_element;
    m_element->SetHp(1);
    Running::CellOf(*m_element)->ReplaceElement(m_element);
    // The key is the position at construction. The piece may fall later, so Done must erase by
    // this stored key and not by the piece's position.
    CellModel::cellLockedDicByBomb[m_lockSwapableGrid] = power;
}

void ElimSquareCmd::Update(float deltaTime) {
    // StartSecondBomb can finish the command between two updates.
    if (IsDone()) {
        return;
    }
    m_timeCount += deltaTime;
    if (m_bombCount < kPulses) {
        // Bomb sets the clock to zero, so the delay counts from the first pulse. If the permission
        // comes later than that, the second pulse follows in the next update.
        if (m_bombCount == 0 || (m_isSecondBombStart && m_timeCount >= GameTuning::SQUARE_2ND_EXPLODE_DELAY)) {
            Bomb();
        }
        return;
    }
    // This wait can run twice: ELIMINATE_TIME after the last pulse, and, if a piece is to be born,
    // COMPLEX_BORN_TIME once its view is shown.
    if (m_timeCount < (m_isNewElementShown ? GameTuning::COMPLEX_BORN_TIME : GameTuning::ELIMINATE_TIME)) {
        return;
    }
    if (!m_delayBornElem || m_isNewElementShown) {
        Done();
        return;
    }
    m_delayBornElem->SetPosition(m_element->Position());
    Running::Effects().PlayComplexBornEffect(Running::AddView(m_delayBornElem));
    m_isNewElementShown = true;
    m_timeCount = 0;
}

void ElimSquareCmd::Bomb() {
    const Ref<Engine> rules = Engine::Instance();
    // Looked up anew for each pulse, since the piece may have fallen in between.
    const Ref<CellModel> centre = Running::CellOf(*m_element);
    Running::HitBordersAround(centre->Pos(), m_power);
    for (const Ref<CellModel>& cell : rules->GetAdjacentCells(centre->row, centre->col, m_power, 0, {}, true)) {
        rules->EliminateCell(cell, ElimSource::Bomb, false, centre);
        rules->SetCellRecvDelayTime(cell, kRecvDelay);
    }
    rules->StartSideEliminate();
    // Counted before PlayEffect, which tells the last pulse from the first by this number.
    ++m_bombCount;
    m_timeCount = 0;
    PlayEffect();
    if (m_bombCount == kPulses) {
        LeaveCell();
    }
}

void ElimSquareCmd::PlayEffect() const {
    if (m_bombCount == kPulses) {
        CustomActionExtension::RunActions(m_view, KDelayTime(0.05f), KKSkeletonFadeOut(0.01f));
    } else if (m_view) {
        m_view->ShowSecondrySquare();
    }
    if (m_power == 1) {
        Running::Effects().ShowSBombEffect(ToInt(m_element->Color()), m_element->Row, m_element->Col);
    } else {
        Running::Effects().ShowSquareWithSquare(PlaceOf(m_element->Position()), ToInt(m_element->Color()), m_power);
    }
    Running::PlaySound(AudioManager::battle_bomb_small);
}

void ElimSquareCmd::LeaveCell() {
    const Ref<CellModel> cell = Running::CellOf(*m_element);
    m_element->ElimLocker = nullptr;
    m_element->SetHp(0);
    cell->ReplaceElement(nullptr);
    m_delayBornElem = Engine::Instance()->GetDelayBornElement(m_element);
    // A cell that expects a new piece must not take a falling one, so it waits until Done adds the
    // piece.
    if (m_delayBornElem) {
        cell->WaitToReceive();
    } else {
        Engine::Instance()->SetCellRecvDelayTime(cell, kRecvDelay);
    }
}

bool ElimSquareCmd::StartSecondBomb() {
    if (m_bombCount == 0) {
        return false;
    }
    m_isSecondBombStart = true;
    if (!Running::GridModel_().GetActiveCellAt(m_element->Position())) {
        SetSecondBomb2NormalOutScreen();
    } else if (m_view) {
        m_view->ShowSecondrySquare();
    }
    return true;
}

// It has fallen out of sight, and becomes an ordinary piece there.
void ElimSquareCmd::SetSecondBomb2NormalOutScreen() {
    m_element->ElimLocker = nullptr;
    Running::CellOf(*m_element)->ForbidToReceive();
    const Shared<ElementModel> born = Engine::Instance()->GetDelayBornElement(m_element);
    // With no piece to be born, an ordinary one of the bomb's colour takes its place.
    Engine::Instance()->ReplaceElement(m_element, born ? born : ElementModel::CreateJelly(m_element->Color()), true,
                                       true);
    // Must be set before Done, which would otherwise remove the view and add a born piece to the
    // cell itself.
    m_doneOutofScreen = true;
    Done();
}

void ElimSquareCmd::Done() {
    CellModel::cellLockedDicByBomb.erase(m_lockSwapableGrid);
    ++Running::Log().bombExplode;
    if (!m_doneOutofScreen) {
        Running::RemoveView(m_view);
        if (m_delayBornElem) {
            Running::CellOf(*m_element)->AddElement(m_delayBornElem);
        }
    }
    BaseCommand::Done();
}

ElimSquareSquareCmd::ElimSquareSquareCmd(Shared<ElementModel> element1, const Shared<ElementModel>& element2)
    : ElimSquareCmd(std::move(element1), 2), m_view2(Running::ViewOf(element2)) {}

void ElimSquareSquareCmd::Start() {
    CustomActionExtension::RunAction(m_view2, KKScaleTo(GameTuning::COMPLEX_COMBIN_TIME, 0));
    Running::Effects().ShowCommonCombination(PlaceOf(m_element->Position()));
}

void ElimSquareSquareCmd::Update(float deltaTime) {
    m_combineTime += deltaTime;
    // The base class sees no time until the merge is over, and its first update then fires the
    // first pulse.
    if (m_combineTime >= GameTuning::COMPLEX_COMBIN_TIME) {
        ElimSquareCmd::Update(deltaTime);
    }
}

void ElimSquareSquareCmd::Done() {
    // The base class counts one bomb and this line the other.
    ++Running::Log().bombExplode;
    Running::RemoveView(m_view2);
    ElimSquareCmd::Done();
}

} // namespace match3
