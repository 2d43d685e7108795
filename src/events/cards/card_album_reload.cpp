// A restored save may hold another album record: the album is built again from it at the next level-ready.

#include "events/cards/collect_card_system.h"
#include "game/load_rows.h"

namespace {

void ForgetAlbum() {
    CollectCardSystem::Instance().collectActivityState = ActivityModuleState::None;
}

[[maybe_unused]] const bool kRow =
    load_rows::Add({load_rows::Sequence::Reload, load_rows::kFeaturesStep, 35, ForgetAlbum});

} // namespace
