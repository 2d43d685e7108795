#pragma once

#include <vector>

enum class WorkCapacityVariant { VeryLow, Low, Mid, High };
enum class SleepingTimeVariant { Low, Mid, High };

// How much creatures work and how long they sleep, in tiers by the player's stars: a row of "SleepingTime".
// A question that has no row to answer it throws std::out_of_range.
struct SleepingTimeData {
    static void LoadData();

    // How many tiers these stars have reached.
    static int GetMasteryLevel(int starCount);
    // `pointsInTier` is 0 beyond the last tier.
    static void GetMasteryLevelDataFromStarCount(int starCount, int& masteryLevel, int& progressInTier,
                                                 int& pointsInTier);
    // The tier that is being worked towards, or else the last.
    static const SleepingTimeData& GetDataAtLevel(int starCount);
    static int GetSleepingTimeAtStarCount(int starCount, SleepingTimeVariant variant);
    static int GetBaseWorkCapacityAtStarCount(int starCount, WorkCapacityVariant variant);
    static int GetBaseWorkCapacityAtMasteryLevel(int masteryLevel, WorkCapacityVariant variant);
    static int GetGemSkipCost(int starCount, WorkCapacityVariant variant);

    int StarThreshold = 0;
    int VeryLowActionCount = 0;
    int LowActionCount = 0;
    int MidActionCount = 0;
    int HighActionCount = 0;
    int LowSleepingTime = 0;
    int MidSleepingTime = 0;
    int HighSleepingTime = 0;
    int VeryLowGemSkipCost = 0;
    int LowGemSkipCost = 0;
    int MidGemSkipCost = 0;
    int HighGemSkipCost = 0;

private:
    int ActionCount(WorkCapacityVariant variant) const;

    static std::vector<SleepingTimeData> _sleepingTimeData;
};
