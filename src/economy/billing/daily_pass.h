#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "platform/storage/stored_key.h"

class PremiumCurrencyPackDefinition;
class SaveData_DailyPass;

// The monthly card: bought once, it lets the player collect a fixed number of gems once a day for a number of days.
// Days not collected are lost. The player owns at most one, saved with the shop's record.
class DailyPass : public engine::SharedObject {
public:
    static const StoredFlag EnabledKey;

    // Null while the player owns none, or one whose days are all used up, counting those missed, and that was not
    // collected today: its buy view shows again.
    static Shared<DailyPass> Instance();

    // A subscription pack was bought; a card with days left is not extended.
    static void NewDailyPassPurchased(const PremiumCurrencyPackDefinition& def);
    // Whether today's gems wait; counts the days missed first.
    static bool HasGemsToCollectToday();
    // The collect action of the shop and its panels.
    static void ShowDailyGemsCollectedDialogAndTryGiveGems();
    // Grants a 30-day card by a service action.
    static void CRM_CreditDailyGemPack();

    // Whether the feature was shown to the player; the first EnableDailyPass raises "JustOpenDailyPass".
    static bool IsDailyPassEnabled();
    static void EnableDailyPass();

    // Null for no card, or one without days left.
    static Shared<SaveData_DailyPass> GetSaveDataObject();
    // None, as the record of a player without a card, leaves no card.
    static void InitFromSaveData(const Shared<SaveData_DailyPass>& data);

    // For testers
    static void Debug_ClearDailyPass() { instance = nullptr; }
    static void Debug_SetDaysLeft(int numDaysLeft);
    static void Debug_SetTodayAsNotCollected();

    void TryGiveTodaysGems();
    void UpdateMissedDays();

    int GemsPerDay() const { return m_gemsPerDay; }
    int TotalDaysStartedWith() const { return m_totalDaysStartedWith; }
    int DaysCollected() const { return m_daysCollected; }
    int DaysLeftToCollect() const { return m_daysLeftToCollect; }
    int DaysMissed() const { return m_totalDaysStartedWith - m_daysCollected - m_daysLeftToCollect; }
    bool CollectedToday() const;
    engine::DateTime CreationTime() const { return m_creationTime; }
    engine::DateTime LastCollectedTime() const { return m_lastCollectedTime; }
    engine::DateTime LastUpdatedTime() const { return m_lastUpdatedTime; }

private:
    static Shared<DailyPass> Started(int gemsPerDay, int days);
    // The days left once those missed since the last update are counted; never below 0.
    int DaysLeftAfterMissedDays() const;
    static void RefreshHudDays();

    int m_gemsPerDay = 0;
    int m_totalDaysStartedWith = 0;
    int m_daysCollected = 0;
    int m_daysLeftToCollect = 0;
    engine::DateTime m_creationTime;
    engine::DateTime m_lastCollectedTime;
    engine::DateTime m_lastUpdatedTime;

    static inline Shared<DailyPass> instance;
};
