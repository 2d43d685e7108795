#pragma once

#include "garden/buffs/buff_records.h"
#include "services/save/event_records.h"
#include "services/save/shop_records.h"
#include "services/sync/save_record.h"

// Everything about the player that is not tied to one level. Exporting it also writes the currency mirror.
class SaveData_PlayerData : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 19;

    // A snapshot of the running game.
    static Shared<SaveData_PlayerData> GetSaveDataObject();
    // Applies the record to the running game, all but the daily quest. `subType` is 1 at start-up and 2 at a reload.
    void InitGameWithLoadedPlayerData(int subType);

    bool m_showingInfoBar = false;
    bool m_scrollLockActive = false;
    std::uint64_t m_guidCounter = 0; // The next board object's id.

    // The wallet. Caps are base caps, without buffs.
    int m_cap_emblems = 0;
    int m_cap_stone = 0;
    int m_cap_premium = 0;
    int m_cap_energy = 0;
    int m_emblems = 0;
    int m_stone = 0;
    int m_premium = 0;
    int m_energy = 0;
    Shared<SaveData_TimeStamp> m_saveDataNextEnergyTimestamp;

    int m_earnedAdditionalConcurrentHarvesters = 0;
    std::string m_mostRecentHomeID;
    bool m_unlockedAnyCamps = false;
    bool m_wasSavedInLevel = false;
    std::string m_savedInLevelID;
    bool m_notificationsPermission_asked_1 = false;
    bool m_notificationsPermission_asked_2 = false;
    bool m_campMergeRequiresOverlap = false;
    bool m_campAllowChainReactions = true;
    bool HasReceivedFreeTimeBoost = false;

    Shared<SaveData_PermaCostIncs> m_permaCostIncs;
    Shared<SaveData_Shop> m_shopSaveData;
    Shared<SaveData_DailyQuest> m_dailyQuestData;
    Shared<SaveData_BuffImproveManager> m_buffAdditive;

    // Alarm clocks.
    std::vector<int> spawnedStarGoals;
    std::vector<std::string> purchasedAlarmIds;
    int totalSleepReduction = 0;

    // Chests.
    std::int64_t timeOfLastDailyChest = 0; // Unix seconds; a file time in formats up to 18.
    int totalDailyChestsReceived = 0;
    int numOfTimesPlayerEnteredCamp = 0;
    std::vector<Shared<SaveData_VictoryChest>> victoryChestsInventory;

    // Part of the stored format, though no feature uses them any more.
    bool m_optOutFromAnalytics = false;
    Shared<SaveData_PurpleStarManager> m_purpleStarManagerData;
    int eventCurrencyValue = 0;
    std::int64_t timeOfLastFreeGacha = 0;
    std::vector<std::string> startedEvents;
    std::int64_t timeOfEventEnd = 0;
    std::vector<Shared<SaveData_Event>> eventsData;
    Shared<SaveData_TimeStamp> m_dragonWakingTimestamp;
    int m_totalDragonActions = -1;
    int m_socialDragonClaimed = 0;
    int m_invitesSent = 0;
    Shared<SaveData_TimeStamp> m_inviteResetTimestamp;
    int m_giftsSent = 0;
    Shared<SaveData_TimeStamp> m_giftResetTimestamp;
    Shared<SaveData_TimeStamp> m_findFriendsResetTimestamp;
    std::vector<std::string> m_cachedFindFriendsIds;

    int getFormat = Format; // The version that the stream form was read in.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
    // Null until the game has its daily-quest manager.
    static Shared<SaveData_DailyQuest> LiveDailyQuest();
};
