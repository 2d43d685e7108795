/*
 * Describes the stored fields of timed progress, such as quests, chests, cards and sign-in
 * rewards, and turns stored times into UTC dates. Tree forms go by key, while binary forms go by
 * order behind a version number. The purple stars and the monthly card keep their binary layout in
 * one method with two callers: the usual path falls back to default values when the layout fails,
 * and `TryRead` lets the exception reach its caller. Some times are stored as bare numbers whose
 * unit depends on the player record's format, so that format has to travel with them.
 */
#include "services/save/progress_records.h"

#include "services/module/time_system.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

using engine::DateTime, engine::DateTimeKind;

namespace {

// Trees without this marker date from when times were stored as local time.
constexpr int kVersionKey = -1;

} // namespace

DateTime FromFileTimeUtc(std::int64_t fileTime) {
    // Zero is valid and gives the first moment of 1601, in UTC.
    if (fileTime < 0) {
        throw std::out_of_range("A file time cannot be negative");
    }
    return DateTime(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddTicks(fileTime);
}

DateTime SavedTimeToUtc(std::int64_t time, int playerFormat) {
    // The format has to be the one that the time was stored in. In format 19, 86400 means 2
    // January 1970; taken as a file time, the same number would be 8.64 milliseconds into 1601.
    return playerFormat > 18 ? engine::DateTimeOffset::FromUnixTimeSeconds(time).UtcDateTime() : FromFileTimeUtc(time);
}

// --- Purple stars ---

void SaveData_PurpleStarManager::DescribeTree(TreeFields& fields) {
    using Key = SyncData_PurpleStarManager::Keys;
    fields.Add(Key::PurpleStarAppt, m_purpleStarAppt);
    fields.Add(Key::PurpleStarsLeft, m_purpleStarsLeft);
}

void SaveData_PurpleStarManager::DescribeLayout(BinaryFields& fields) {
    // A version below 1 leaves both fields as they were and is no failure, so it does not bring in
    // the fallback values.
    if (fields.Version(Format) >= 1) {
        fields.Add(m_purpleStarsLeft, m_purpleStarAppt);
    }
}

void SaveData_PurpleStarManager::DescribeFile(BinaryFields& fields) {
    // The fallback sets both fields, so nothing from a half-read layout remains.
    fields.DescribeOrFallBack([this](BinaryFields& layout) { DescribeLayout(layout); }, [this] { FailedRead(); });
}

void SaveData_PurpleStarManager::TryRead(QzBinaryReader& r) {
    // There is no fallback around this call. If it throws, fields read before that point may
    // already have changed, and a caller that wants usable values can call `FailedRead`.
    BinaryFields fields(r, BinaryFields::Form::File);
    DescribeLayout(fields);
}

void SaveData_PurpleStarManager::FailedRead() {
    constexpr int kSecondsToNextStar = 28'800;
    m_purpleStarsLeft = 0;
    // The time is in Unix seconds: at 1,000,000 the next star is due at 1,028,800. A new timestamp
    // object is made, so one that is shared with another holder keeps its value.
    m_purpleStarAppt =
        MakeShared<SaveData_TimeStamp>(engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds() + kSecondsToNextStar);
}

// --- Victory chest ---

void SaveData_VictoryChest::DescribeTree(TreeFields& fields) {
    using Key = SyncData_VictoryChest::Keys;
    fields.Add(Key::ChestPrefabName, m_chestPrefabName);
    // The time passes through unconverted. Its unit follows the player record's format, which this
    // record does not hold, so `ToVictoryChestVO` has to be given it.
    fields.Add(Key::TimeUnlockStarted, m_timeUnlockStarted);
    fields.Add(Key::HasStartedUnlocking, m_hasStartedUnlocking);
}

void SaveData_VictoryChest::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_chestPrefabName, m_timeUnlockStarted, m_hasStartedUnlocking);
    }
}

// --- Daily quest ---

void SaveData_DailyQuest::DescribeTree(TreeFields& fields) {
    using Key = SyncData_DailyQuest::Keys;
    // No field takes this value: the check at the end asks only whether the marker is there.
    fields.Put(kVersionKey, Format);
    fields.Add(Key::NumOfTimesPlayerEnteredCamp, numOfTimesPlayerEnteredCamp);
    fields.Add(Key::NumOfQuestsCompleted, numOfQuestsCompleted);
    fields.Add(Key::IsEnabled, isEnabled);
    fields.Add(Key::HasFeature, hasFeature);
    fields.Add(Key::PlayerHasLookedAtQuest, playerHasLookedAtQuest);
    fields.Add(Key::LastRefreshTime, lastRefreshTime);
    fields.Add(Key::PreviousQuestId, previousQuestId);
    fields.Add(Key::HasActiveQuest, hasActiveQuest);
    // The flag has to be added first, since an import decides by the value just read. Without an
    // active quest, an export leaves these ten entries out, and an import leaves their fields as
    // they were.
    if (hasActiveQuest) {
        fields.Add(Key::QuestId, questId);
        fields.Add(Key::QuestTextKey, questTextKey);
        fields.Add(Key::RequestedItemId, requestedItemId);
        fields.Add(Key::RequestedItemCount, requestedItemCount);
        fields.Add(Key::CollectedItemCount, collectedItemCount);
        fields.Add(Key::RewardedItemId, rewardedItemId);
        fields.Add(Key::RewardItemCount, rewardItemCount);
        fields.Add(Key::BonusChance, bonusChance);
        fields.Add(Key::BonusItemId, bonusItemId);
        fields.Add(Key::BonusItemCount, bonusItemCount);
    }
    if (!fields.Carries(kVersionKey)) {
        const DateTime local = FromFileTimeUtc(lastRefreshTime).ToLocalTime();
        lastRefreshTime = (local.ToUniversalTime() - FromFileTimeUtc(0)).Ticks();
    }
}

void SaveData_DailyQuest::DescribeBinary(BinaryFields& fields) {
    // The version takes its place ahead of the fields, but its value is not used: the layout below
    // is the same for every version.
    fields.Version(Format);
    fields.Add(numOfTimesPlayerEnteredCamp, numOfQuestsCompleted, isEnabled, hasFeature, playerHasLookedAtQuest);
    fields.Add(lastRefreshTime, previousQuestId, hasActiveQuest);
    // Reading has to follow the flag just read. A record without an active quest ends at the flag,
    // and reading on would take bytes that belong to whatever comes next.
    if (hasActiveQuest) {
        fields.Add(questId, questTextKey, requestedItemId, requestedItemCount, collectedItemCount);
        fields.Add(rewardedItemId, rewardItemCount, bonusChance, bonusItemId, bonusItemCount);
    }
}

// --- Monthly card ---

void SaveData_DailyPass::DescribeTree(TreeFields& fields) {
    using Key = SyncData_DailyPass::Keys;
    fields.Put(kVersionKey, Format);
    fields.Add(Key::GemsPerDay, GemsPerDay);
    fields.Add(Key::TotalDaysStartedWith, TotalDaysStartedWith);
    fields.Add(Key::DaysCollected, DaysCollected);
    fields.Add(Key::DaysLeftToCollect, DaysLeftToCollect);
    fields.Add(Key::CreationTime, CreationTime);
    fields.Add(Key::LastCollectedTime, LastCollectedTime);
    fields.Add(Key::LastUpdatedTime, LastUpdatedTime);
    // This comes after the three times are added, because it changes the values that the import
    // has just put into the fields.
    if (!fields.Carries(kVersionKey)) {
        for (DateTime* time : {&CreationTime, &LastCollectedTime, &LastUpdatedTime}) {
            *time = time->ToUniversalTime();
        }
    }
}

void SaveData_DailyPass::DescribeLayout(BinaryFields& fields) {
    const int version = fields.Version(Format);
    // These six have been in the layout since version 1, so a new field belongs after them, behind
    // a version check of its own.
    fields.AddSince(1, GemsPerDay, TotalDaysStartedWith, DaysCollected, DaysLeftToCollect, CreationTime,
                    LastCollectedTime);
    if (version >= 2) {
        fields.Add(LastUpdatedTime);
    } else {
        // Older streams have no update time, so the last collection stands in for it: a card last
        // collected on 5 May counts as updated on 5 May. This needs `LastCollectedTime` to have
        // been read already.
        LastUpdatedTime = LastCollectedTime;
    }
}

void SaveData_DailyPass::DescribeBinary(BinaryFields& fields) {
    // The fallback covers both the stream and the file form here, while the purple stars have it
    // for their file form alone.
    fields.DescribeOrFallBack([this](BinaryFields& layout) { DescribeLayout(layout); }, [this] { FailedRead(); });
}

void SaveData_DailyPass::TryRead(QzBinaryReader& r) {
    BinaryFields fields(r, BinaryFields::Form::File);
    DescribeLayout(fields);
}

void SaveData_DailyPass::FailedRead() {
    // The fallback card pays 25 gems on each of 30 days, 750 in all. None of the days is collected
    // yet, so the days left equal the days started with.
    GemsPerDay = 25;
    TotalDaysStartedWith = DaysLeftToCollect = 30;
    DaysCollected = 0;
    // One reading of the server's clock fills all three, so they cannot differ from each other.
    CreationTime = LastCollectedTime = LastUpdatedTime = TimeSystem::ServerUtcNow();
}

// --- Advert chest and sign-in ---

void SaveData_ChestRoom_ADChest::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ChestRoom_ADChest::Keys;
    fields.AddRequired(Key::lastWatchDateTime, lastWatchDateTime);
    fields.Add(Key::todayIsCollected, todayIsCollected);
    fields.Add(Key::todayWatchTimes, todayWatchTimes);
    fields.Add(Key::todayPrefabName, todayPrefabName);
}

void SaveData_LoginReward::DescribeTree(TreeFields& fields) {
    using Key = SyncData_LoginReward::Keys;
    fields.AddRequired(Key::lastResetDateTime, lastResetDateTime);
    fields.Add(Key::isCollectedInDayArray, isCollectedInDayArray);
    fields.Add(Key::isCollectedDoubleInDayArray, isCollectedDoubleInDayArray);
}

void SaveData_LoginReward::DescribeStream(BinaryFields& fields) {
    const int version = fields.Version(3);
    // A version 1 stream gives nothing here, and the record keeps its reset time and flags. Each
    // flag is stored as an 8-bit number.
    if (version >= 2) {
        fields.Add(lastResetDateTime);
        fields.AddArray<std::int8_t>(isCollectedInDayArray);
    }
    // The doubled rewards come last, so a version 2 stream is simply one that stops before them.
    // Reading one leaves this list as it was, empty in a new record, so its length may differ from
    // that of the first list.
    if (version >= 3) {
        fields.AddArray<std::int8_t>(isCollectedDoubleInDayArray);
    }
}
