/*
 * Gives the methods that Commander's header only declares bodies that call engine::Pending and
 * change nothing.
 */
#include "match3/engine/commander.h"

#include "engine/core/pending.h"

namespace match3 {

// The command is not stored or started, so the queues stay empty and IsEmpty stays true. Run in
// the header goes through here too.
void Commander::AddCommand(Shared<BaseCommand>, float, bool) {
    engine::Pending("match3: engine");
}

void Commander::Update(float) {
    engine::Pending("match3: engine");
}

// The empty value is false: no parked bomb went off.
bool Commander::StartSecondBombCmds() {
    engine::Pending("match3: engine");
    return {};
}

bool Commander::ContainsCommand(const std::type_info&) const {
    engine::Pending("match3: engine");
    return {};
}

bool Commander::ContainsSwapBlockingCommand() const {
    engine::Pending("match3: engine");
    return {};
}

std::string Commander::ToString() const {
    engine::Pending("match3: engine");
    return {};
}

void Commander::SetCellRecvDelayTime(const Ref<CellModel>&, float) {
    engine::Pending("match3: engine");
}

// Answers false for any cell, as no hold is recorded.
bool Commander::IsContainDelayRecvs(const CellModel*) const {
    engine::Pending("match3: engine");
    return {};
}

void Commander::UpdateList(std::vector<Entry>&, float) {
    engine::Pending("match3: engine");
}

bool Commander::TryPark(const Shared<BaseCommand>&) {
    engine::Pending("match3: engine");
    return {};
}

void Commander::UpdateRecvDelays(float) {
    engine::Pending("match3: engine");
}

} // namespace match3
