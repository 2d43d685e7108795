// After the panels that open by themselves, the card album asks whether it can run here; its button shows once it
// can, and at home its guide starts.

#include "events/cards/card_records.h"
#include "events/cards/collect_card_system_forest.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/level_ready_rows.h"

namespace {

void CheckAlbum(bool atHome) {
    CommonUISystem::Instance()->ShowOrHideCardIcon(false);
    CollectCardSystem_Forest::Instance().TryCheckCollectCardSystem([atHome](bool success) {
        CommonUISystem::Instance()->ShowOrHideCardIcon(success);
        // The guide opens by itself, in a turn of the stay at home; it is offered again on each return until seen.
        if (success && atHome && !CardAlbumRecord::FirstCardGuide.Get() &&
            CommonUISystem::Instance()->TakeAutoShowTurn())
            CollectCardSystem_Forest::Instance().TryStartCollectGuide();
    });
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::AfterAutomaticPanels, 10, CheckAlbum});

} // namespace
