/*
 * Keeps a second copy of the four currency balances in key-value storage, and beside it the day's
 * first level and two account blocks. Balances are written from a record or from four numbers, and
 * read back over a record's own values. Writing stops while the player record is locked, so the
 * copy can't run ahead of it. The block flags work as a pair: the server's answer counts if
 * stored, otherwise the local one does.
 */
#include "services/save/mm_helper.h"

#include "platform/storage/save_utils.h"
#include "services/module/time_system.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_system.h"

const StoredLong MMHelper::Daily_First_Level_Time{"dailyfirst_time"};
const StoredFlag MMHelper::Blocked_account_Off{"blocked_account_off"};
const StoredFlag MMHelper::Blocked_account_local_Off{"blocked_local_off"};

using engine::DateTime;

namespace {

struct MirroredBalance {
    const char* key;
    int SaveData_PlayerData::* balance;
};

// The overload with four numbers matches them to these rows by position, so the order here must
// stay emblems, stone, premium, energy.
constexpr std::array<MirroredBalance, 4> kMirror{{
    {"play_base_emblems", &SaveData_PlayerData::m_emblems},
    {"play_base_stone", &SaveData_PlayerData::m_stone},
    {"play_base_premium", &SaveData_PlayerData::m_premium},
    {"play_base_energy", &SaveData_PlayerData::m_energy},
}};

} // namespace

void MMHelper::VerifiySaveLocalData(const Shared<SaveData_PlayerData>& data) {
    if (!data || QzSaveLoad::IsLocked(QzSaveLoad::kPlayerData)) {
        return;
    }
    engine::RunContained("writing the currency mirror", [&] {
        for (const auto& [key, balance] : kMirror) {
            SaveUtils::SetInt(key, (*data).*balance);
        }
    });
}

void MMHelper::VerifiySaveLocalData(int emblems, int stone, int premium, int energy) {
    if (QzSaveLoad::IsLocked(QzSaveLoad::kPlayerData)) {
        return;
    }
    // Same order as kMirror, since the loop pairs the two by index. A balance of -5 is stored as
    // 0.
    const std::array balances{emblems, stone, premium, energy};
    engine::RunContained("writing the currency mirror", [&] {
        for (std::size_t i = 0; i < kMirror.size(); ++i) {
            SaveUtils::SetInt(kMirror[i].key, std::max(balances[i], 0));
        }
    });
}

void MMHelper::VerifiyInitFromData(const Shared<SaveData_PlayerData>& data) {
    if (!data) {
        return;
    }
    // The record's own balance is the fallback for a missing key. With 120 stone in the record and
    // no stored value, it stays 120; with 90 stored, it becomes 90.
    engine::RunContained("reading the currency mirror", [&] {
        for (const auto& [key, balance] : kMirror) {
            (*data).*balance = SaveUtils::GetInt(key, (*data).*balance);
        }
    });
}

bool MMHelper::IsTodayDailyFirstLevel() {
    const std::int64_t ticks = Daily_First_Level_Time.Get();
    // The range is tested before a DateTime is built from the number. A value outside it counts as
    // no level completed today.
    return ticks <= 0 || ticks > DateTime::MaxTicks || DateTime(ticks).Date() != TimeSystem::ServerUtcNow().Date();
}

void MMHelper::SetTodayDailyFirstTime() {
    Daily_First_Level_Time.Set(DateTime::Now().Ticks());
}

void MMHelper::BlockedAccount() {
    Blocked_account_Off.Set(true);
}

void MMHelper::UnBlockedAccount() {
    Blocked_account_Off.Delete();
}

bool MMHelper::IsBlockAccount() {
    // The local flag is only the fallback. Once UnBlockedAccount has deleted the server's key, a
    // local block shows through again.
    return Blocked_account_Off.Get(IsBlockLocalAccount());
}

void MMHelper::BlockedLocalAccount() {
    OpenBlockAccountPanel();
    Blocked_account_local_Off.Set(true);
}

void MMHelper::UnBlockedLocalAccount() {
    Blocked_account_local_Off.Delete();
    // Closes all open UI, not just the panel that BlockedLocalAccount opened.
    UISystem::Instance().HideAllUI();
}

bool MMHelper::IsBlockLocalAccount() {
    return Blocked_account_local_Off.Get();
}

void MMHelper::OpenBlockAccountPanel() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(Wording::Term("TaskResult/DataError"),
                                                                         Wording::Term("Dialogs/Account_Error")));
}

void MMSyncManager::Initialize() {
    SaveUtils::CreateID(BRING_HOME_REWARD);
}
