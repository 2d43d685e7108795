/*
 * Schedules the board's commands frame by frame. AddCommand sorts them into moves and others, and
 * Update advances both lists, starts the deferred commands and counts down the held cells. Starts
 * and updates go through RunStep, which contains exceptions. A square bomb with one blast left
 * over is parked outside the lists until StartSecondBombCmds puts it back.
 */
#include "match3/engine/commander.h"

#include "match3/engine/movement/move_element_cmd.h"
#include "match3/engine/specials/elim_square_cmd.h"
#include "match3/model/grid/cell_model.h"

namespace match3 {
namespace {

// A command that throws is ended, since it would keep the board from ever coming to rest.
template <class Step>
void RunStep(BaseCommand& command, const Step& step) {
    if (engine::RunContained("a match-3 command", step)) {
        return;
    }
    // An override of Done may throw as well while cleaning up. The base version is then called
    // directly, so the command still counts as done.
    if (!command.IsDone() && !engine::RunContained("ending a match-3 command", [&] { command.Done(); })) {
        command.BaseCommand::Done();
    }
}

void StartCommand(BaseCommand& command) {
    RunStep(command, [&] { command.Start(); });
}

} // namespace

// The entry is listed before its command starts, so a Start that adds or looks for commands
// already finds it there. A delay above 0 takes precedence over `delayStart`.
void Commander::AddCommand(Shared<BaseCommand> cmd, float delay, bool delayStart) {
    (cmd.As<MoveElementCmd>() ? m_moveElemCmds : m_otherCmds).push_back({cmd, std::max(delay, 0.0f)});
    if (delay > 0) {
        return;
    }
    if (delayStart) {
        m_delayStartCmds.push_back(std::move(cmd));
    } else {
        StartCommand(*cmd);
    }
}

void Commander::Update(float deltaTime) {
    m_isUpdating = true;
    UpdateList(m_moveElemCmds, deltaTime);
    UpdateList(m_otherCmds, deltaTime);
    // The list is emptied before the loop, so a start deferred by one of these commands waits for
    // the next frame.
    for (const Shared<BaseCommand>& command : std::exchange(m_delayStartCmds, {})) {
        StartCommand(*command);
    }
    UpdateRecvDelays(deltaTime);
    m_isUpdating = false;
}

// Commands add commands, so the list is walked by index, and only as far as it reached at the start.
void Commander::UpdateList(std::vector<Entry>& list, float deltaTime) {
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Holds its own share, and entries are reached by index below, because a command that adds
        // another may make the vector reallocate.
        const Shared<BaseCommand> command = list[i].command;
        if (list[i].waitingTime > 0) {
            // The clamp makes exactly 0 the signal to start: 0.02 s left and a frame of 0.05 s
            // give 0. The first Update follows in the next frame.
            list[i].waitingTime = std::max(list[i].waitingTime - deltaTime, 0.0f);
            if (list[i].waitingTime == 0) {
                StartCommand(*command);
            }
            continue;
        }
        RunStep(*command, [&] { command->Update(deltaTime); });
        list[i].isLeaving = command->IsDone() || TryPark(command);
    }
    // Erased only after the walk, so that indexes stay valid during it.
    std::erase_if(list, [](const Entry& entry) { return entry.isLeaving; });
}

bool Commander::TryPark(const Shared<BaseCommand>& command) {
    const Shared<ElimSquareCmd> square = command.As<ElimSquareCmd>();
    if (!square || square->IsSecondBombStart() || square->BombCount() != 1) {
        return false;
    }
    // With the square out of the lists, IsEmpty can become true and the board can come to rest.
    m_secondBombCmds.push_back(square);
    return true;
}

bool Commander::StartSecondBombCmds() {
    const auto release = [this](const Shared<ElimSquareCmd>& square) {
        const bool goesOff = square->StartSecondBomb();
        if (goesOff) {
            // Goes back without a wait or a new Start, so the next update carries it on. Squares
            // that do not go off stay parked.
            m_otherCmds.push_back({square});
        }
        return goesOff;
    };
    return std::erase_if(m_secondBombCmds, release) > 0;
}

bool Commander::ContainsCommand(const std::type_info& type) const {
    const auto isOfType = [&](const Entry& entry) {
        const BaseCommand& command = *entry.command;
        return typeid(command) == type;
    };
    return std::ranges::any_of(m_moveElemCmds, isOfType) || std::ranges::any_of(m_otherCmds, isOfType);
}

bool Commander::ContainsSwapBlockingCommand() const {
    // Only the other commands are asked; a move's BlocksSwaps has no effect here.
    return std::ranges::any_of(m_otherCmds, [](const Entry& entry) { return entry.command->BlocksSwaps(); });
}

std::string Commander::ToString() const {
    std::string text = fmt::format("{} moves, {} held cells", m_moveElemCmds.size(), m_recvDelays.size());
    for (const Entry& entry : m_otherCmds) {
        const BaseCommand& command = *entry.command;
        text += ", " + engine::ReadableName(typeid(command));
    }
    return text;
}

void Commander::SetCellRecvDelayTime(const Ref<CellModel>& cell, float delayTime) {
    const auto held = std::ranges::find(m_recvDelays, cell, &RecvDelay::cell);
    if (held == m_recvDelays.end()) {
        m_recvDelays.push_back({cell, delayTime});
    } else {
        held->timeLeft = std::max(held->timeLeft, delayTime);
    }
}

bool Commander::IsContainDelayRecvs(const CellModel* cell) const {
    return std::ranges::any_of(m_recvDelays, [cell](const RecvDelay& delay) { return delay.cell.Memory() == cell; });
}

void Commander::UpdateRecvDelays(float deltaTime) {
    // Walked backwards, so that a removal does not shift entries still to be visited.
    for (int i = engine::CountOf(m_recvDelays) - 1; i >= 0; --i) {
        m_recvDelays[i].timeLeft -= deltaTime;
        if (m_recvDelays[i].timeLeft <= 0) {
            const Ref<CellModel> cell = m_recvDelays[i].cell;
            // Removed before the event, so a handler finds the cell open and may hold it again;
            // the new hold starts counting down in the next frame.
            engine::RemoveAt(m_recvDelays, i);
            CellReopened.Raise(cell);
        }
    }
}

} // namespace match3
