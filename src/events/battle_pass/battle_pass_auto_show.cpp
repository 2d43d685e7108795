// The battle pass's last chance and its preview open by themselves at home, first of the events' panels.

#include "events/battle_pass/battle_pass_activity.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/hud/auto_show_rows.h"
#include "ui/hud/common_ui_system.h"

namespace {

void QueuePanels(CommonUISystem& hud) {
    using Turn = CommonUISystem::Turn;
    const BattlePassActivity& activity = BattlePassActivity::Instance();
    const BattlePassState pass = activity.ActivityState_;
    if (pass == BattlePassState::LastEnd) {
        hud.QueueOnce("BattlePassState.LastEnd", MakeShared<UIPanelDataBase>("UIPanel_BattlePassEndBuy"));
    } else if (pass == BattlePassState::Preview) {
        // The season that a last chance has just begun is one turn with it: its preview comes next, and the pass's
        // button, which waits for the preview, does not stay hidden until the next return.
        const Turn turn = activity.PreviewFollowsLastChance ? Turn::Always : Turn::Taken;
        hud.QueueOnce("BattlePassState.Preview", MakeShared<UIPanelDataBase>("UIPanel_BattlePassPreview"), turn);
    }
}

[[maybe_unused]] const bool kStep = hud::AddAutoShow({41, true, QueuePanels});

} // namespace
