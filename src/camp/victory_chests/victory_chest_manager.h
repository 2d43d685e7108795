#pragma once

#include "engine/prelude.h"

#include <array>

class VictoryChestVO;
class SaveData_PlayerData;

// The three slots of the chest room, where the chests won in match-3 levels wait. One chest counts down at a time;
// a ready one is collected onto the home board, and the slot is free again.
class VictoryChestManager {
public:
    // Healed land of the home above which the second and the third tier of chests are given.
    static constexpr std::array<int, 2> CHEST_THRESHOLDS{199, 374};
    static constexpr int chestCount = 3;

    // --- Reading the slots ---

    // 0, 1 or 2, by the home's healed land.
    static int GetCurrentTierIndex();
    static bool IsThereFreeSpace();
    static int NumberOfOccupiedSlots();
    // A started chest that is not yet ready.
    static bool IsUnlockingInProgress();
    // The first such chest; null when none counts down.
    static Shared<VictoryChestVO> GetChestCurrentlyUnlocking();
    static bool CanStartUnlocking() { return !IsUnlockingInProgress(); }

    // --- Changing them ---

    // Into the first free slot, locked; nothing when the room is full. Saved with the player's next record.
    static void AddNewChestToInventory(const std::string& name);
    // The caller asks CanStartUnlocking first.
    static void StartUnlocking(int chestIndex);
    // Once its chest has been handed out.
    static void CollectChest(int chestIndex, bool isSkipped);
    // Takes an hour off a chest's countdown, as a watched advert does.
    static void SpeedUpByAnHour(const Shared<VictoryChestVO>& chest);
    static void ChestIsNowReady() { UpdatedChests.Raise(); }
    // Points the "chest ready" reminder at the countdown that runs, or cancels it when none does.
    static void ScheduleReadyNotification();

    // "{0} h" with the whole hours of the span.
    static std::string FormatHours(engine::TimeSpan span);

    // --- Saving ---

    static void OnLoad(const Shared<SaveData_PlayerData>& data, int format);
    static void OnSave(const Shared<SaveData_PlayerData>& data);
    // Three empty slots; raises nothing and saves nothing.
    static void DeleteChestsInventory();
    // Leaves 30 seconds on every started chest.
    static void Debug_ReduceUnlockTimeInUnlockingChest();

    static std::vector<Shared<VictoryChestVO>> chestsInventory;
    // Raised after every change that the room and the HUD must show.
    static inline engine::Event<> UpdatedChests;
    // The chest that came in last, until the HUD has hinted at it or the room has been opened.
    static inline std::string LastClaimChestPrefabName;

private:
    static std::vector<Shared<VictoryChestVO>> NewInventory(engine::DateTime started);
    static void SavePlayerData();
};
