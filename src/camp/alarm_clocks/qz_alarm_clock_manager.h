#pragma once

#include "engine/prelude.h"

#include <set>

class Component_AlarmBonus;
class DrawnObject;
class SaveData_PlayerData;

// One of the alarm clocks that a bonus object on the home board stands for.
struct QzAlarmClock {
    std::string id;
    std::string iapId; // bought clocks never drop again
    std::string prefabName;
    int sleepReduction = 0; // percent
    int timeout = 0;        // seconds that a dropped bonus lives
    int discount = 0;       // percent off its purchase
    std::string attachedDrawnObjectGuid;
};

// The alarm bonuses that drop on the home board as its stars mount up. Merging them shortens every creature's sleep
// by half for good. Only state that is class-wide: the save hooks of the player's record fill and read it.
class QzAlarmClockManager {
public:
    static constexpr int k_maxOnBoard = 3;
    static constexpr int k_mergedSleepReduction = 50;

    // The three built-in clocks, shortest first.
    static std::vector<Shared<QzAlarmClock>> BuiltInClocks();
    static inline std::vector<Shared<QzAlarmClock>> alarmClocks = BuiltInClocks();
    static inline std::vector<int> starGoals{10, 15, 22, 40, 55, 70, 125, 135, 145};
    static inline std::set<std::string> purchasedAlarmIds;
    static inline std::set<int> spawnedStarGoals;
    static inline int totalSleepReduction = 0; // percent

    // --- The catalogue ---

    static std::vector<int> SpawnedStarGoals() { return {spawnedStarGoals.begin(), spawnedStarGoals.end()}; }
    static std::vector<std::string> PurchasedAlarmIds() { return {purchasedAlarmIds.begin(), purchasedAlarmIds.end()}; }
    static int TotalSleepReduction() { return totalSleepReduction; }
    static int GetSleepReduction() { return totalSleepReduction; }
    // Each is null when there is none. The next is the first that is neither bought nor bound to a bonus on the board.
    static Shared<QzAlarmClock> GetNextAlarmClock();
    static Shared<QzAlarmClock> GetAlarmClockWithId(const std::string& id);
    static Shared<QzAlarmClock> GetAlarmClockWithStoreId(const std::string& storeId);

    // --- The bonuses in play ---

    static std::vector<Ref<Component_AlarmBonus>> GetAlarmBonusesOnBoard();
    // The orbs whose first treasure is an alarm bonus.
    static std::vector<Ref<DrawnObject>> GetAlarmBonusesInsideOrbs();
    static int GetAlarmBonusCountOnBoard();
    static Ref<Component_AlarmBonus> GetInGameAlarmBonusWithId(const std::string& alarmId);

    // --- When they drop ---

    static bool IsEnabled();
    static bool IsInHome();
    // The home's stars: goals completed over all its chains.
    static int GetStarCount();
    static bool HasRemainingAlarms();
    static bool HasRemainingStarGoals();
    static bool CanSpawnAlarm();
    // Uses up, without a drop, the goals before the last three that the stars have passed.
    static void UseUpPassedGoals(int starCount);
    // The first goals reached and not used up, as many as there are clocks free to drop.
    static std::vector<int> GetAwardingStarGoals(int starCount);

    // A star goal was completed or skipped.
    static Task<> OnStarCountUpdated();
    // The home has loaded: goals passed long ago are used up without a drop, and the last three may still drop.
    static Task<> OnEnterHome();
    // The goal is used up first, so a drop that fails does not come again.
    static Task<> SpawnFor(int starGoal);
    static void OnAlarmsMerge();

    // --- Saving ---

    static void OnLoad(const Shared<SaveData_PlayerData>& data);
    static void OnSave(const Shared<SaveData_PlayerData>& data);
};
