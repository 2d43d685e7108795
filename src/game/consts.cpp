#include "game/consts.h"

const StoredText Consts::SaveKey_MyselfTag{"myselfTag", BackedUp{28}};
const StoredFlag Consts::SaveKey_SettingShakeOn{"isSettingShakeOn", BackedUp{131}};
const StoredFlag Consts::SaveKey_TipUniversalEgg{"Tip_Universal_Egg", BackedUp{129}};
