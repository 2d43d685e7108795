#include "events/battle_pass/battle_pass_system.h"

#include "events/battle_pass/battle_pass_keys.h"
#include "ui/hud/hud_entry.h"

bool BattlePassSystem::HasShowBattlePassTutor() const {
    return BattlePassKeys::TutorPanelShown.Get();
}

void BattlePassSystem::RefreshBattlePassContainer() {
    hud::RefreshEntry("btn_OpenBp");
}
