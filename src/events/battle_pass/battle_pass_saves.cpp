// The battle pass's record among the player's files, which the backup carries.

#include "events/battle_pass/battle_pass_record.h"
#include "platform/storage/save_utils.h"
#include "services/save/qz_save_load.h"

namespace {

// Its place in the backup, after the book of the elves.
constexpr int kBackupPlace = 9;

[[maybe_unused]] const bool kRow = QzSaveLoad::AddRecordRow(
    {.key = QzSaveLoad::Activity_BattlePass, .place = kBackupPlace, .make = []() -> Shared<ISyncObject> {
         return MakeShared<SaveData_BattlePassActivity>();
     }});

} // namespace

void QzSaveLoad::SaveBattlePassActivity(const Shared<SaveData_BattlePassActivity>& data) {
    Save(data, Activity_BattlePass);
}

Shared<SaveData_BattlePassActivity> QzSaveLoad::LoadBattlePassActivity() {
    return Load<SaveData_BattlePassActivity>(Activity_BattlePass);
}

void QzSaveLoad::ClearBattlePassActivity() {
    SaveUtils::DeleteKey(Activity_BattlePass);
}
