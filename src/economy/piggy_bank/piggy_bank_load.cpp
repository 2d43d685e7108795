// The piggy bank starts in the load's step after the events, and is read again with the features when a restored save
// reloads the game.

#include "economy/piggy_bank/piggy_bank_system.h"
#include "game/load_rows.h"

namespace {

[[maybe_unused]] const bool kRows[] = {
    load_rows::Add(
        {load_rows::Sequence::Load, load_rows::kAfterEventsStep, 10, [] { PiggyBankSystem::Instance().InitSystem(); }}),
    load_rows::Add(
        {load_rows::Sequence::Reload, load_rows::kFeaturesStep, 50, [] { PiggyBankSystem::Instance().ReadAgain(); }}),
};

} // namespace
