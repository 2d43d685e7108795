#pragma once

#include "services/save/value_records.h"
#include "services/sync/save_record.h"

class VictoryChestVO;

// A file time counts ticks since 1601.
engine::DateTime FromFileTimeUtc(std::int64_t fileTime);
// The player record's times are Unix seconds in formats above 18, and file times before.
engine::DateTime SavedTimeToUtc(std::int64_t time, int playerFormat);

// The purple stars left, and when the next is due.
class SaveData_PurpleStarManager : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 1;

    // Like Read, but a short stream throws.
    void TryRead(QzBinaryReader& r);
    // What Read falls back to: no stars, and the next in eight hours.
    void FailedRead();

    Shared<SaveData_TimeStamp> m_purpleStarAppt;
    int m_purpleStarsLeft = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
    void DescribeLayout(BinaryFields& fields);
};

// One victory-chest slot.
class SaveData_VictoryChest : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    // `format` is the player record's.
    VictoryChestVO ToVictoryChestVO(int format) const;

    std::string m_chestPrefabName; // "Empty" marks a free slot.
    std::int64_t m_timeUnlockStarted = 0;
    bool m_hasStartedUnlocking = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// The daily quest.
class SaveData_DailyQuest : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 1;

    int numOfTimesPlayerEnteredCamp = 0;
    int numOfQuestsCompleted = 0;
    bool isEnabled = false;
    bool hasFeature = false;
    bool playerHasLookedAtQuest = false;
    std::int64_t lastRefreshTime = 0; // Unix seconds; a file time in player formats up to 18.
    int curentSecondsLeft = 0;        // Not stored.
    std::string previousQuestId;
    bool hasActiveQuest = false;

    // Stored only while a quest is active.
    std::string questId;
    std::string questTextKey;
    std::string requestedItemId;
    int requestedItemCount = 0;
    int collectedItemCount = 0;
    std::string rewardedItemId;
    int rewardItemCount = 0;
    float bonusChance = 0;
    std::string bonusItemId;
    int bonusItemCount = 0;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
};

// The monthly card, which pays gems every day.
class SaveData_DailyPass : public SaveRecord, public BinaryForms {
public:
    static constexpr int Format = 2;

    // Like Read, but a short stream throws.
    void TryRead(QzBinaryReader& r);
    // What the binary forms fall back to: a whole new card, so that nobody loses one they paid for.
    void FailedRead();

    int GemsPerDay = 0;
    int TotalDaysStartedWith = 0;
    int DaysCollected = 0;
    int DaysLeftToCollect = 0;
    engine::DateTime CreationTime;
    engine::DateTime LastCollectedTime;
    engine::DateTime LastUpdatedTime;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeBinary(BinaryFields& fields) override;
    void DescribeLayout(BinaryFields& fields);
};

// Today's advert chest of the chest room.
class SaveData_ChestRoom_ADChest : public SaveRecord {
public:
    static constexpr int Format = 12;

    engine::DateTime lastWatchDateTime;
    bool todayIsCollected = false;
    int todayWatchTimes = 0;
    std::string todayPrefabName;

private:
    void DescribeTree(TreeFields& fields) override;
};

// Which sign-in rewards were collected since the last reset.
class SaveData_LoginReward : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 2;

    engine::DateTime lastResetDateTime;
    std::vector<bool> isCollectedInDayArray;
    std::vector<bool> isCollectedDoubleInDayArray;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};
