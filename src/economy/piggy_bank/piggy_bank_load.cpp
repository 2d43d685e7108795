// The piggy bank starts in the load's step after the events.

#include "economy/piggy_bank/piggy_bank_system.h"
#include "game/load_rows.h"

namespace {

[[maybe_unused]] const bool kRow = load_rows::Add(
    {load_rows::Sequence::Load, load_rows::kAfterEventsStep, 10, [] { PiggyBankSystem::Instance().InitSystem(); }});

} // namespace
