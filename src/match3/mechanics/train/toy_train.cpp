/*
 * Links the board's rules to the train through two commands. One sends off a ticket and ends when
 * it is counted; the other waits half a second, starts the roll and ends when the train reports
 * back. ticketCount joins them, as a roll needs at least one ticket.
 */
#include "match3/mechanics/train/toy_train.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/train/element_train_carriage.h"
#include "match3/mechanics/train/element_train_ticket.h"
#include "match3/mechanics/train/grid_toy_train.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/grid.h"

namespace match3 {

void Engine::ElimTrainTicket(const Piece& ticket) {
    Commander_.Run<ElimTicketCmd>(ticket);
}

bool Engine::TryRollToyTrain() {
    if (!Grid->trainModel->IsActive() || Grid->trainModel->ticketCount < 1)
        return false;
    Commander_.Run<TrainRollingCmd>();
    return true;
}

void ElimTicketCmd::Start() {
    ElimElementCmd::Start();
    m_ticket = m_view.As<ElementTrainTicket>();
    if (!m_ticket)
        return;
    if (const ToyTrainModel& train = *Running::GridModel_().trainModel; train.IsActive())
        m_trainHead = Running::ViewOf(train.GetTrainHead()).As<ElementTrainCarriage>();
    m_ticket->trainHead = m_trainHead;
    // Without an active train to fly to, the ticket is counted at once and the first Update ends
    // the command.
    m_ticket->SetState(m_trainHead ? ElementTrainTicket::State::Flying : ElementTrainTicket::State::Eliminate);
}

void ElimTicketCmd::Update(float) {
    if (!m_ticket || !m_trainHead || m_ticket->IsDone())
        Done();
}

void TrainRollingCmd::Start() {
    if (!Running::GridModel_().trainModel->IsActive())
        Done();
}

void TrainRollingCmd::Update(float deltaTime) {
    m_delay -= deltaTime;
    // The exchange stands last so that it runs only when the delay is over; it lets BeginRoll
    // through once.
    if (IsDone() || m_delay > 0 || std::exchange(m_isRolling, true))
        return;
    Running::Board().ToyTrain->BeginRoll(Guard(this, [this] { Done(); }));
}

} // namespace match3
