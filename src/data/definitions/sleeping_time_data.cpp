/*
 * Keeps the tiers of "SleepingTime" in one static list and answers questions by star count.
 * `LoadData` has to run first; `GetMasteryLevel` then turns stars into a position in the list, on
 * which the other star lookups build.
 */
#include "data/definitions/sleeping_time_data.h"

#include "data/definitions/table_row.h"

std::vector<SleepingTimeData> SleepingTimeData::_sleepingTimeData;

// Clearing first keeps a second load from adding its rows to the old ones.
void SleepingTimeData::LoadData() {
    _sleepingTimeData.clear();
    TableRow::ForEach("SleepingTime", [](const TableRow& row) {
        _sleepingTimeData.push_back({
            .StarThreshold = row["STAR AMOUNT"].Int32(),
            .VeryLowActionCount = row["VERY LOW ACTION COUNT"].Int32(),
            .LowActionCount = row["LOW ACTION COUNT"].Int32(),
            .MidActionCount = row["MID ACTION COUNT"].Int32(),
            .HighActionCount = row["HIGH ACTION COUNT"].Int32(),
            .LowSleepingTime = row["LOW SLEEP TIME"].Int32(),
            .MidSleepingTime = row["MID SLEEP TIME"].Int32(),
            .HighSleepingTime = row["HIGH SLEEP TIME"].Int32(),
            .VeryLowGemSkipCost = row["VERY LOW COST"].Int32(),
            .LowGemSkipCost = row["LOW COST"].Int32(),
            .MidGemSkipCost = row["MID COST"].Int32(),
            .HighGemSkipCost = row["HIGH COST"].Int32(),
        });
    });
}

// Counts the rows before the first threshold above `starCount`, so the rows must stand in rising
// order; loading does not sort them. With thresholds 10, 30 and 60, 30 stars give 2, 9 give 0 and
// 60 give 3.
int SleepingTimeData::GetMasteryLevel(int starCount) {
    const auto next = std::ranges::find_if(_sleepingTimeData, [&](auto& row) { return row.StarThreshold > starCount; });
    return static_cast<int>(next - _sleepingTimeData.begin());
}

// With thresholds 10, 30 and 60, 45 stars give level 2, progress 45 - 30 = 15 and a tier of 60 -
// 30 = 30 points. 70 stars give level 3, progress 10 and 0 points, so check for 0 before dividing.
void SleepingTimeData::GetMasteryLevelDataFromStarCount(int starCount, int& masteryLevel, int& progressInTier,
                                                        int& pointsInTier) {
    masteryLevel = GetMasteryLevel(starCount);
    const int passed = masteryLevel > 0 ? _sleepingTimeData[masteryLevel - 1].StarThreshold : 0;
    const bool hasNext = masteryLevel < engine::CountOf(_sleepingTimeData);
    progressInTier = starCount - passed;
    pointsInTier = hasNext ? _sleepingTimeData[masteryLevel].StarThreshold - passed : 0;
}

const SleepingTimeData& SleepingTimeData::GetDataAtLevel(int starCount) {
    // Past the last threshold the level equals the row count, and `min` brings it back to the last
    // row. An empty list gives index -1, which `at` rejects by throwing.
    return _sleepingTimeData.at(std::min(GetMasteryLevel(starCount), engine::CountOf(_sleepingTimeData) - 1));
}

int SleepingTimeData::GetSleepingTimeAtStarCount(int starCount, SleepingTimeVariant variant) {
    const SleepingTimeData& row = GetDataAtLevel(starCount);
    switch (variant) {
    case SleepingTimeVariant::Low: return row.LowSleepingTime;
    case SleepingTimeVariant::Mid: return row.MidSleepingTime;
    case SleepingTimeVariant::High: return row.HighSleepingTime;
    }
    return 0;
}

int SleepingTimeData::GetBaseWorkCapacityAtStarCount(int starCount, WorkCapacityVariant variant) {
    return GetDataAtLevel(starCount).ActionCount(variant);
}

int SleepingTimeData::GetBaseWorkCapacityAtMasteryLevel(int masteryLevel, WorkCapacityVariant variant) {
    // The level is used as the index without a limit: with three rows, level 3 throws, where the
    // star version would use the last row.
    return _sleepingTimeData.at(masteryLevel).ActionCount(variant);
}

int SleepingTimeData::GetGemSkipCost(int starCount, WorkCapacityVariant variant) {
    const SleepingTimeData& row = GetDataAtLevel(starCount);
    switch (variant) {
    case WorkCapacityVariant::Low: return row.LowGemSkipCost;
    case WorkCapacityVariant::Mid: return row.MidGemSkipCost;
    case WorkCapacityVariant::High: return row.HighGemSkipCost;
    // Covers `VeryLow`.
    default: return row.VeryLowGemSkipCost;
    }
}

int SleepingTimeData::ActionCount(WorkCapacityVariant variant) const {
    switch (variant) {
    case WorkCapacityVariant::VeryLow: return VeryLowActionCount;
    case WorkCapacityVariant::Low: return LowActionCount;
    case WorkCapacityVariant::Mid: return MidActionCount;
    case WorkCapacityVariant::High: return HighActionCount;
    }
    return 0;
}
