#pragma once

#include <typeinfo>
#include <vector>

#include "match3/engine/base_command.h"

namespace match3 {

class CellModel;
class ElimSquareCmd;

// The engine's scheduler. It starts, updates and drops commands, and keeps emptied cells shut for a time. The board
// is at rest only while it is empty.
class Commander {
public:
    // Raised when a cell's receive delay is over.
    Event<Ref<CellModel>> CellReopened;

    // Without a delay the command starts inside this call or, with `delayStart`, after the frame's updates.
    void AddCommand(Shared<BaseCommand> cmd, float delay = 0, bool delayStart = false);
    // Makes a command and starts it.
    template <class Command, class... Args>
    void Run(Args&&... args) {
        AddCommand(MakeShared<Command>(std::forward<Args>(args)...));
    }

    // The moves go first, then the other commands, the deferred starts and the receive delays.
    void Update(float deltaTime);
    bool IsUpdating() const { return m_isUpdating; }
    // Parked square bombs do not count.
    bool IsEmpty() const { return m_moveElemCmds.empty() && m_otherCmds.empty() && m_recvDelays.empty(); }
    // Lets the parked square bombs go off again, and tells whether any did.
    bool StartSecondBombCmds();

    // By the exact class: a subclass does not count.
    bool ContainsCommand(const std::type_info& type) const;
    bool ContainsSwapBlockingCommand() const;
    // The names of the queued commands, for finding what keeps a round from ending.
    std::string ToString() const;

    // A cell that is held already keeps the longer of the two times.
    void SetCellRecvDelayTime(const Ref<CellModel>& cell, float delayTime);
    bool IsContainDelayRecvs(const CellModel* cell) const;

private:
    struct Entry {
        Shared<BaseCommand> command;
        float waitingTime = 0; // Until its start; 0 once it has started.
        bool isLeaving = false;
    };
    struct RecvDelay {
        Ref<CellModel> cell;
        float timeLeft = 0;
    };

    void UpdateList(std::vector<Entry>& list, float deltaTime);
    bool TryPark(const Shared<BaseCommand>& command);
    void UpdateRecvDelays(float deltaTime);

    std::vector<Entry> m_moveElemCmds;
    std::vector<Entry> m_otherCmds;
    std::vector<Shared<BaseCommand>> m_delayStartCmds;
    std::vector<Shared<ElimSquareCmd>> m_secondBombCmds;
    std::vector<RecvDelay> m_recvDelays;
    bool m_isUpdating = false;
};

} // namespace match3
