/*
 * Answers a refresh of the open panel by calling `engine::Pending`.
 */
#include "engine/core/pending.h"
#include "events/battle_pass/battle_pass_activity.h"

void BattlePassActivity::RefreshOpenPanel() {
    engine::Pending("events: battle pass panel");
}
