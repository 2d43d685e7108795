#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

// Tickets fly to the toy train. When the board rests, it rolls one cell for each towards its station.
namespace match3 {

class ElementTrainCarriage;
class ElementTrainTicket;

// Lasts until the ticket has been counted.
class ElimTicketCmd : public ElimElementCmd {
public:
    using ElimElementCmd::ElimElementCmd;

    std::string ToString() const override { return "ElimTicketCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    Ref<ElementTrainTicket> m_ticket;
    Ref<ElementTrainCarriage> m_trainHead;
};

// Lasts until every carriage has come to rest.
class TrainRollingCmd : public BaseCommand {
public:
    std::string ToString() const override { return "TrainRollingCmd"; }
    // The train takes the pieces on its track as they lie, so none may be falling.
    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    float m_delay = 0.5f;
    bool m_isRolling = false;
};

} // namespace match3
