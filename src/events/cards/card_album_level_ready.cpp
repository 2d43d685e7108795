// After the panels that open by themselves, the card album asks whether it can run here; its button shows once it
// can, and at home its guide starts.

#include "events/cards/collect_card_system_forest.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/level_ready_rows.h"

namespace {

void CheckAlbum(bool atHome) {
    CommonUISystem::Instance()->ShowOrHideCardIcon(false);
    CollectCardSystem_Forest::Instance().TryCheckCollectCardSystem([atHome](bool success) {
        CommonUISystem::Instance()->ShowOrHideCardIcon(success);
        if (success && atHome)
            CollectCardSystem_Forest::Instance().TryStartCollectGuide();
    });
}

[[maybe_unused]] const bool kRow = hud::AddLevelReady({hud::LevelReadyStage::AfterAutomaticPanels, 10, CheckAlbum});

} // namespace
