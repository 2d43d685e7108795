/*
 * Defines the typed storage keys that the header declares, three of them with a BackedUp number;
 * the quoted names identify the stored values.
 */
#include "game/consts.h"

const StoredInt Consts::SaveKey_Goal_Match3_FinishLevelTimes{"Goal_Match3_FinishLevelTimes"};

const StoredText Consts::SaveKey_InviterTag{"inviter_tag"};
const StoredText Consts::SaveKey_MyselfTag{"myselfTag", BackedUp{28}};
const StoredFlag Consts::SaveKey_SettingShakeOn{"isSettingShakeOn", BackedUp{131}};
const StoredFlag Consts::SaveKey_TipUniversalEgg{"Tip_Universal_Egg", BackedUp{129}};
