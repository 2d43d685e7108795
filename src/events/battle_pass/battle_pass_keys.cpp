/*
 * Ties each value that the battle pass stores to its name in the store and a backup number of its
 * own; a renamed key would no longer find the saved value.
 */
#include "events/battle_pass/battle_pass_keys.h"

const StoredFlag BattlePassKeys::PreviewShown{"BattlePassPreviewShow", BackedUp{23}};
const StoredFlag BattlePassKeys::FinishShown{"BattlePassFinishShow", BackedUp{24}};
const StoredFlag BattlePassKeys::TutorPanelShown{"ShowBattlePassTutorPanel", BackedUp{25}};
const StoredFlag BattlePassKeys::PremiumPass{"is_premium_pass", BackedUp{26}};
const StoredText BattlePassKeys::TimesDecimalPart{"bp_times_decimal_part", BackedUp{27}};
const StoredText BattlePassKeys::KeptPass{"bp_kept_pass", BackedUp{140}};
const StoredInt BattlePassKeys::KeptSteps{"bp_kept_steps", BackedUp{141}};
