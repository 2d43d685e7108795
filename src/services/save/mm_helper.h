#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

class SaveData_PlayerData;

// Small facts about the player that live under keys of their own, beside the player record.
class MMHelper {
public:
    static const StoredLong Daily_First_Level_Time;
    static const StoredFlag Blocked_account_Off;
    static const StoredFlag Blocked_account_local_Off;

    // The currency mirror: a second copy of the four balances, which wins over the record at start-up.
    static void VerifiySaveLocalData(const Shared<SaveData_PlayerData>& data);
    // This form stores a negative balance as 0.
    static void VerifiySaveLocalData(int emblems, int stone, int premium, int energy);
    // Replaces each balance of the record that the mirror holds.
    static void VerifiyInitFromData(const Shared<SaveData_PlayerData>& data);

    // Whether no level has been completed yet today.
    static bool IsTodayDailyFirstLevel();
    static void SetTodayDailyFirstTime();

    // The block set by the server, which overrules the local one.
    static void BlockedAccount();
    static void UnBlockedAccount();
    static bool IsBlockAccount();

    static void BlockedLocalAccount();
    static void UnBlockedLocalAccount();
    static bool IsBlockLocalAccount();
    static void CheckBlockLocalAccount() { _enterCampCheckLocalAccount = true; }
    static void OpenBlockAccountPanel();

    static inline bool _enterCampCheckLocalAccount = false;
};

// Opens the key-value collection for rewards on their way home.
class MMSyncManager : public SingletonClass<MMSyncManager> {
public:
    static constexpr const char* BRING_HOME_REWARD = "bringHomeReward";

    MMSyncManager() { Initialize(); }
    void Initialize();
};
