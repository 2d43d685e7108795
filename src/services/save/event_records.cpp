/*
 * Stores the progress of timed events and challenges, as a keyed tree and as a versioned binary
 * file, and tells whether they have ended. The end time, in Unix seconds, is the one value behind
 * every question about time, and each type compares it with its own source of the current time. In
 * the file the order of the calls is the layout, and the version gates keep older files readable.
 */
#include "services/save/event_records.h"

#include "services/module/qz_services.h"
#include "services/module/time_system.h"
#include "services/module/timer_service.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

using engine::DateTimeOffset, engine::TimeSpan;

bool SaveData_Event::IsEventOver() const {
    // The comparison is strict, so the event still runs at the exact moment of its end. An end
    // time of 0 lies in 1970 and counts as over.
    return TimeSystem::ServerDateTimeOffsetNow() > DateTimeOffset::FromUnixTimeSeconds(m_timeOfEventEnd);
}

bool SaveData_Event::IsEventRewardTime() const {
    // The window is open at both ends: one hour after the end is inside it, while the end itself
    // and exactly 24 hours later are not.
    const TimeSpan sinceEnd =
        TimeSystem::ServerUtcNow() - DateTimeOffset::FromUnixTimeSeconds(m_timeOfEventEnd).UtcDateTime();
    return sinceEnd > TimeSpan::Zero() && sinceEnd < TimeSpan::FromHours(24);
}

std::string SaveData_Event::GetPeriodsNumberKey() const {
    // Without a type or a positive end time there is no period to name, and callers get an empty
    // key.
    if (m_eventType.empty() || m_timeOfEventEnd < 1) {
        return {};
    }
    // Only the day goes in: type "race" with end 86400 gives "race_19700102". Two events of one
    // type that end on the same day share a key.
    return m_eventType + "_" + DateTimeOffset::FromUnixTimeSeconds(m_timeOfEventEnd).ToString("yyyyMMdd");
}

void SaveData_Event::FillMissingAdTimes() {
    // Only an empty list is filled. One of any other length is kept as it is, so this can be
    // called repeatedly.
    if (m_rewardAgainAdTimes.empty()) {
        m_rewardAgainAdTimes.resize(k_rewardSlots);
    }
}

void SaveData_Event::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Event::Keys;
    constexpr int kPremiumPassKey = 23;
    fields.Add(Key::EventId, m_eventId);
    fields.Add(Key::EventProgress, m_eventProgress);
    fields.Add(Key::HasUserStartedEvent, m_hasUserStartedEvent);
    fields.Add(Key::TimeOfLastFreeGacha, m_timeOfLastFreeGacha);
    fields.Add(Key::TimeOfEventEnd, m_timeOfEventEnd);
    fields.Add(Key::HasTeaserBeenShown, m_hasTeaserBeenShown);
    fields.Add(Key::HasEventStartedBeenShown, m_hasEventStartedBeenShown);
    fields.Add(Key::EventName, m_eventName);
    fields.Add(Key::RewardIds, m_rewardIds);
    fields.Add(Key::RewardProgressThresholds, m_rewardProgressThresholds);
    // The key and the member have different names; the key is what ties the value to stored saves.
    fields.Add(Key::HasUserSeenEventOverPopup, m_hasUserSeenEventUpSellPopup);
    fields.Add(Key::HasUserSeenDoubleOffer, m_hasUserSeenDoubleOffer);
    fields.Add(Key::EventAtlasName, m_eventAtlasName);
    fields.Add(Key::EventIconName, m_eventIconName);
    fields.Add(Key::hasBuyEventPack, hasBuyEventPack);
    fields.Add(Key::m_rewardCounts, m_rewardCounts);
    // These two are stored under each other's key.
    fields.Add(Key::hasGiveGoalReward, hasBuyBubblePack);
    // Uncrossing the pair would exchange the two flags in saves already stored. The file form does
    // not cross them.
    fields.Add(Key::hasBuyBubblePack, hasGiveGoalReward);
    fields.Add(Key::freeCardWatchADCount, freeCardWatchADCount);
    fields.Add(Key::RewardAgainAdTimes, m_rewardAgainAdTimes);
    fields.Add(Key::HasRankRewards, m_hasRankRewards);
    fields.Add(Key::EventType, m_eventType);
    fields.Add(Key::LeaderBoardId, m_leaderBoardId);
    fields.Add(kPremiumPassKey, hasPayPremiumPassPack);
    // Has to wait until the list has been read, or it would fill one that is about to be replaced.
    if (fields.IsImporting()) {
        FillMissingAdTimes();
    }
}

void SaveData_Event::DescribeFile(BinaryFields& fields) try {
    const int version = fields.Version(Format);
    fields.AddSince(1, m_eventId, m_eventProgress, m_hasUserStartedEvent, m_timeOfLastFreeGacha, m_timeOfEventEnd);
    fields.AddSince(1, m_hasTeaserBeenShown, m_hasEventStartedBeenShown);
    if (version >= 2) {
        fields.Add(m_eventName);
        fields.AddArray(m_rewardIds);
        fields.AddArray(m_rewardProgressThresholds);
        fields.Add(m_hasUserSeenEventUpSellPopup, m_hasUserSeenDoubleOffer);
    }
    fields.AddSince(3, m_eventAtlasName, m_eventIconName);
    fields.AddSince(4, hasBuyEventPack);
    if (version >= 5) {
        fields.AddArray(m_rewardCounts);
    }
    fields.AddSince(6, hasBuyBubblePack);
    fields.AddSince(7, hasGiveGoalReward);
    fields.AddSince(8, freeCardWatchADCount);
    if (version >= 9) {
        fields.AddArray(m_rewardAgainAdTimes);
        // Filled only within this gate, so a file older than version 9 leaves the list as it was.
        FillMissingAdTimes();
    }
    fields.AddSince(10, m_hasRankRewards, m_eventType, m_leaderBoardId);
    // The gates go from 10 to 12; no field here is tied to 11.
    fields.AddOrReset(12, hasPayPremiumPassPack);
} catch (const std::exception& error) {
    // Whichever way the data was going, the exception stops here, and fields read before it keep
    // their values. The id is the first field, so the warning can usually name the event.
    Log::Warning("The stream of event '{}' ends early: {}", m_eventId, error.what());
}

bool SaveData_Event_Challenge::IsEventOver() const {
    // Asks the timer service, so that service must be available before this is called.
    return QzServices::GetTimerService()->UtcNow() >
           DateTimeOffset::FromUnixTimeSeconds(m_timeOfEventEnd).UtcDateTime();
}

void SaveData_Event_Challenge::DescribeTree(TreeFields& fields) {
    using Key = SyncData_EventChallange::Keys;
    fields.Add(Key::LeaderboardKey, m_leaderboardKey);
    fields.Add(Key::HasPlayerEnteredEvent, m_hasPlayerEnteredEvent);
    fields.Add(Key::TimeOfEventEnd, m_timeOfEventEnd);
    fields.Add(Key::HasPlayerReceivedFinalReward, m_hasPlayerReceivedFinalReward);
    fields.Add(Key::RawJson, m_rawJson);
    fields.Add(Key::CumulativeScore, m_cumulativeScore);
}

void SaveData_Event_Challenge::DescribeFile(BinaryFields& fields) {
    // Comes before the fields because the version heads the layout. The result is not needed, as
    // both gates below are AddSince calls. With no catch here, an exception reaches the caller.
    fields.Version(Format);
    fields.AddSince(1, m_leaderboardKey, m_hasPlayerEnteredEvent, m_timeOfEventEnd, m_hasPlayerReceivedFinalReward,
                    m_rawJson);
    // Added in version 2, so a version 1 file ends before the score.
    fields.AddSince(2, m_cumulativeScore);
}
