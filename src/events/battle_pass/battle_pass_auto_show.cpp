// The battle pass's last chance and its preview open by themselves at home, first of the events' panels.

#include "events/battle_pass/battle_pass_activity.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"

namespace {

// The last chance's panel resets the pass as it hides and runs these steps again, so that the preview of the season
// that it began is queued next.
void QueuePanels(CommonUISystem& hud) {
    const BattlePassState pass = BattlePassActivity::Instance().ActivityState_;
    if (pass == BattlePassState::LastEnd)
        hud.QueueOnce("BattlePassState.LastEnd", MakeShared<UIPanelDataBase>("UIPanel_BattlePassEndBuy"));
    else if (pass == BattlePassState::Preview)
        hud.QueueOnce("BattlePassState.Preview", MakeShared<UIPanelDataBase>("UIPanel_BattlePassPreview"));
}

[[maybe_unused]] const bool kStep = hud::AddAutoShow({41, true, QueuePanels});

} // namespace
