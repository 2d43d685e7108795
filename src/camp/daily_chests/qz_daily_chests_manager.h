#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

class DrawnObject;
class SaveData_PlayerData;

// The free chest that the camp's plinth fills once every 23 hours of server time. The plinth's look and its tap
// ask this; the chests come round in the order of the "DailyChests" table.
class QzDailyChestsManager {
public:
    static constexpr auto Daily_Chest_Prefab = "DailyChestPlinth_Root";
    static constexpr Vector3 k_chestSpawnPoint{-3.3f, 11.9f, 0};
    static constexpr engine::TimeSpan dailyChestInterval{23, 0, 0};

    // --- Reading the plinth ---

    // Never before the server's time is known; then strictly more than 23 hours after the last chest.
    static bool IsDailyChestUnlocked();
    // Negative once the chest is due.
    static engine::TimeSpan GetTimeUntilDailyChestUnlocked();
    // The share of the wait that is over: 0 right after a chest, 1 when due, above 1 when overdue.
    static float GetFractionOfTimeLeft();
    // The chest that the count has reached; empty when the table has no rows.
    static std::string GetIdOfNextDailyChest();
    static int GetTotalChestsCollected() { return _totalDailyFreeChestsReceived; }
    // Not while the game is between scenes.
    static bool IsEnable();
    // The plinth glows from the second counted visit on.
    static bool IsShowLight() { return _numOfTimesPlayerEnteredCamp > 1; }

    // --- Taking the chest ---

    // The chest that is due, counted and saved; empty when none is due.
    static std::string TryClaimChest();
    // Starts a new wait from now, counts a chest and saves the player's record.
    static void ResetDailyChestTimer();
    // Leaves the wait all but over.
    static void FastForwardToNextChest();

    // --- The plinth on the board ---

    static Task<Ref<DrawnObject>> SpawnChest();
    // Counts the visit when the camp is to have a chest, then puts the plinth up.
    static Task<> OnEnterCamp(bool hasChest);
    // A friend's plinth: neither chest nor flame, and no count.
    static Task<> OnEnterFriendCamp();

    // --- Saving ---

    // Formats after 18 keep Unix seconds; older ones a file time.
    static void OnLoad(const Shared<SaveData_PlayerData>& data, int format);
    static void OnSave(const Shared<SaveData_PlayerData>& data);

    static engine::DateTime TimeOfLastDailyChest();
    static void SetTimeOfLastDailyChest(engine::DateTime time) { _timeOfLastDailyChest = time; }

    static inline int _totalDailyFreeChestsReceived = 0;
    static inline int _numOfTimesPlayerEnteredCamp = 0;

private:
    // Five days before the first use, so that a new player's first chest is due at once.
    static inline std::optional<engine::DateTime> _timeOfLastDailyChest;
};
