#include "game/consts.h"

#include "engine/system/fresh_start_values.h"

const StoredInt Consts::SaveKey_Goal_Match3_FinishLevelTimes{"Goal_Match3_FinishLevelTimes"};

const StoredText Consts::SaveKey_InviterTag{"inviter_tag"};
const StoredText Consts::SaveKey_MyselfTag{"myselfTag", BackedUp{28}};
const StoredFlag Consts::SaveKey_SettingShakeOn{"isSettingShakeOn", BackedUp{131}};
const StoredFlag Consts::SaveKey_TipUniversalEgg{"Tip_Universal_Egg", BackedUp{129}};

namespace {

// What these hold is the game's, which a fresh start begins anew.
[[maybe_unused]] const bool restored =
    engine::RestoredAtFreshStart(Consts::spineDefaultMaterial, Consts::spineMaterial_BPElf_012);

} // namespace
