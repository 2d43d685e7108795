#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "game/activity_state.h"

// The player's progress in the weekend's current run. Every value lives under its own key and is written as soon as it
// changes; instants are kept as UTC ticks, and the earliest instant means "not set".
class ActivityData_Weekend {
public:
    static constexpr int TierCount = 10;

    ActivityData_Weekend();

    // Never fails: a missing key gives its default, and a claim list that cannot be read keeps ten open tiers.
    void LoadData();
    // Everything but the merge pack and the tutorial's flag.
    void SaveAll() const;
    void Save_Preview() const;
    void Save_Date() const;
    void Save_BuyGoldPass() const;
    void Save_CurrentPoints() const;
    void Save_FreeCollected() const;
    void Save_GoldPassCollected() const;
    void Save_EventName() const;
    void Save_MapLevelID() const;
    // The counter, and the refill's start while one runs.
    void Save_Energy() const;
    void Save_CurrentSpecialPack() const;
    void Save_HasShowEnterDialogue() const;
    void Save_CurrentMergePack() const;

    bool CountdownRuns() const { return energy_StartCountDown != engine::DateTimeOffset::MinValue(); }

    ActivityModuleState LoadState = ActivityModuleState::None;
    int DataVersion = 0;
    std::string currentEventNameID;
    std::string maplevelID;
    bool hasPreview = false;
    engine::DateTimeOffset startDate = engine::DateTimeOffset::MinValue();
    engine::DateTimeOffset endDate = engine::DateTimeOffset::MinValue();
    int CurrentPoints = 0;
    bool BuyGoldPass = false;
    // One flag a tier; a stored list may be shorter, and the tiers it lacks cannot be claimed.
    std::vector<bool> FreeCollectedArray;
    std::vector<bool> GoldPassCollectedArray;
    int CurrentEnergy = 0;
    engine::DateTimeOffset energy_StartCountDown = engine::DateTimeOffset::MinValue();
    bool hasShowEnterDialogue = false;
    std::string currentMergePack; // target, "-", pay id; empty for none
    engine::DateTimeOffset mergePack_CountDownEnd = engine::DateTimeOffset::MinValue();
    int currentSpecialPack = 0; // 0 none chosen yet, else the position of the pack on offer, from 1
    bool hasSpecialPack50FirstCheck = false;
    bool isSpecialPack50FirstSet = false;
    bool hasSpecialPackRestart = true; // until the first check after a load
    bool hasSpecialPackBuy = false;    // a special pack was bought since the load
    bool hasShowTutorDialog = false;
};

// The items given to each fog area's goal so far, by the area's name and the item's name.
class ActivityData_WeekendFogGoal {
public:
    using Counts = engine::OrderedMap<std::string, engine::OrderedMap<std::string, int>>;

    // Error for a text that cannot be read.
    void LoadFromLocal();
    void SaveToLocal() const;
    int GetFogAreaGiveCount(const std::string& fogGroup, const std::string& item) const;
    // Does not save.
    void AddFogAreaGiveCount(const std::string& fogGroup, const std::string& item, int amount);

    ActivityModuleState LoadState = ActivityModuleState::None;
    std::optional<Counts> fogGoalGiveCountDict; // none before the first item is given
};

// The tomato task's points in the current run, and the thresholds claimed.
class ActivityData_TomatoTask {
public:
    // Error for a claim list that cannot be read.
    void LoadFromLocal();
    void SaveToLocal() const;

    ActivityModuleState LoadState = ActivityModuleState::None;
    int points = 0;
    engine::OrderedSet<int> claimedPoints;
};

// Instants in the store: UTC ticks, read back with no offset.
namespace weekend_time {
engine::DateTimeOffset FromTicks(std::int64_t ticks);
std::int64_t ToTicks(const engine::DateTimeOffset& instant);
} // namespace weekend_time
