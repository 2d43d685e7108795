#pragma once

#include "services/sync/save_record.h"

// The player's state in one event of the earlier event scheme; the player record carries these along.
class SaveData_Event : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 12;
    static constexpr int k_rewardSlots = 10;

    bool IsEventOver() const;
    // True during the 24 hours after the end.
    bool IsEventRewardTime() const;
    // The type and the day of the end, as in T_20240305; empty without either.
    std::string GetPeriodsNumberKey() const;

    std::string m_eventId;
    int m_eventProgress = 0;
    bool m_hasUserStartedEvent = false;
    std::int64_t m_timeOfLastFreeGacha = 0;
    std::int64_t m_timeOfEventEnd = 0; // Unix seconds.
    bool m_hasTeaserBeenShown = false;
    bool m_hasEventStartedBeenShown = false;
    std::string m_eventName;
    std::vector<std::string> m_rewardIds;
    std::vector<int> m_rewardCounts = std::vector<int>(k_rewardSlots, 1);
    std::vector<int> m_rewardProgressThresholds;
    bool m_hasUserSeenEventUpSellPopup = false;
    bool m_hasUserSeenDoubleOffer = false;
    std::string m_eventAtlasName;
    std::string m_eventIconName;
    bool hasBuyEventPack = false;
    bool hasBuyBubblePack = false;
    bool hasGiveGoalReward = false;
    int freeCardWatchADCount = 0;
    std::vector<int> m_rewardAgainAdTimes = std::vector<int>(k_rewardSlots, 0);
    bool m_hasRankRewards = false;
    std::string m_eventType;
    std::string m_leaderBoardId;
    bool hasPayPremiumPassPack = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
    void FillMissingAdTimes();
};

// The player's state in a leaderboard challenge.
class SaveData_Event_Challenge : public SaveRecord, public FileForm {
public:
    static constexpr int Format = 2;

    bool IsEventOver() const;

    std::string m_leaderboardKey;
    bool m_hasPlayerEnteredEvent = false;
    std::int64_t m_timeOfEventEnd = 0; // Unix seconds.
    bool m_hasPlayerReceivedFinalReward = false;
    std::string m_rawJson;
    int m_cumulativeScore = -1; // -1 for no score yet.

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeFile(BinaryFields& fields) override;
};
