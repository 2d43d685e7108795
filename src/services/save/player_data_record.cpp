/*
 * Lays out the player record in two forms: a tree where each value has its own key, and a stream
 * where values have only their position. Both methods run in either direction, and they differ in
 * what they do beside the fields. Writing the tree also refreshes the currency mirror, and writing
 * the stream first fills in missing nested records. Reading the stream notes its version, which
 * later goes to the loader of the rows.
 */
#include "services/save/player_data_record.h"

#include "services/save/mm_helper.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

namespace {

// The stream form has no way to leave a nested record out.
template <class... Record>
void CreateIfMissing(Shared<Record>&... records) {
    ((records = records ? records : MakeShared<Record>()), ...);
}

} // namespace

void SaveData_PlayerData::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Player::Keys;
    // Every export also writes the mirror, so the second copy follows the record. An import must
    // not do so: the balances in memory are then still those from before the read and would
    // overwrite the mirror.
    if (!fields.IsImporting()) {
        MMHelper::VerifiySaveLocalData(m_emblems, m_stone, m_premium, m_energy);
    }

    fields.Add(Key::ShowingInfoBar, m_showingInfoBar);
    fields.Add(Key::ScrollLockActive, m_scrollLockActive);
    fields.Add(Key::OptOutFromAnalytics, m_optOutFromAnalytics);
    fields.Add(Key::GuidCounter, m_guidCounter);
    fields.Add(Key::CapEmblems, m_cap_emblems);
    fields.Add(Key::CapStone, m_cap_stone);
    fields.Add(Key::CapPremium, m_cap_premium);
    fields.Add(Key::CapEnergy, m_cap_energy);
    fields.Add(Key::Emblems, m_emblems);
    fields.Add(Key::Stone, m_stone);
    fields.Add(Key::Premium, m_premium);
    fields.Add(Key::Energy, m_energy);
    fields.Add(Key::SaveDataNextEnergyTimestamp, m_saveDataNextEnergyTimestamp);
    fields.Add(Key::EarnedAdditionalConcurrentHarvesters, m_earnedAdditionalConcurrentHarvesters);
    fields.Add(Key::MostRecentHomeId, m_mostRecentHomeID);
    fields.Add(Key::UnlockedAnyCamps, m_unlockedAnyCamps);
    fields.Add(Key::WasSavedInLevel, m_wasSavedInLevel);
    fields.Add(Key::SavedInLevelId, m_savedInLevelID);
    fields.Add(Key::PermaCostIncs, m_permaCostIncs);
    fields.Add(Key::ShopSaveData, m_shopSaveData);
    fields.Add(Key::PurpleStarManagerData, m_purpleStarManagerData);
    fields.Add(Key::DailyQuestData, m_dailyQuestData);
    fields.Add(Key::NotificationsPermissionAsked1, m_notificationsPermission_asked_1);
    fields.Add(Key::NotificationsPermissionAsked2, m_notificationsPermission_asked_2);
    fields.Add(Key::SpawnedStarGoals, spawnedStarGoals);
    fields.Add(Key::PurchasedAlarmIds, purchasedAlarmIds);
    fields.Add(Key::TotalSleepReduction, totalSleepReduction);
    fields.Add(Key::EventCurrencyValue, eventCurrencyValue);
    fields.Add(Key::TimeOfLastFreeGacha, timeOfLastFreeGacha);
    fields.Add(Key::StartedEvents, startedEvents);
    fields.Add(Key::TimeOfEventEnd, timeOfEventEnd);
    fields.Add(Key::TimeOfLastDailyChest, timeOfLastDailyChest);
    fields.Add(Key::TotalDailyChestsReceived, totalDailyChestsReceived);
    fields.Add(Key::numOfTimesPlayerEnteredCamp, numOfTimesPlayerEnteredCamp);
    fields.Add(Key::VictoryChestsInventory, victoryChestsInventory);
    // A record without events leaves the key out of an export. On import the field has to be asked
    // for even though the list is empty, or saved events would never arrive. Entries are keyed by
    // their event id.
    if (fields.IsImporting() || !eventsData.empty()) {
        fields.AddKeyed(Key::EventsData, eventsData, &SaveData_Event::m_eventId);
    }
    fields.Add(Key::HasReceivedFreeTimeBoost, HasReceivedFreeTimeBoost);
    fields.Add(Key::CampMergeRequiresOverlap, m_campMergeRequiresOverlap);
    fields.Add(Key::CampAllowChainReactions, m_campAllowChainReactions);
    fields.Add(Key::DragonWakingTimestamp, m_dragonWakingTimestamp);
    fields.Add(Key::TotalDragonActions, m_totalDragonActions);
    fields.Add(Key::SocialDragonClaimed, m_socialDragonClaimed);
    fields.Add(Key::InvitesSent, m_invitesSent);
    fields.Add(Key::InviteResetTimestamp, m_inviteResetTimestamp);
    fields.Add(Key::GiftsSent, m_giftsSent);
    fields.Add(Key::GiftResetTimestamp, m_giftResetTimestamp);
    fields.Add(Key::FindFriendsResetTimestamp, m_findFriendsResetTimestamp);
    fields.Add(Key::CachedFindFriendsIds, m_cachedFindFriendsIds);
    fields.Add(Key::BuffSaveData, m_buffAdditive);
}

// Nothing in the stream names a field, so the order and types of the calls below are the format. A
// field moved, added or dropped shifts the ones after it for data already written.
void SaveData_PlayerData::DescribeStream(BinaryFields& fields) {
    const int version = fields.Version(Format);
    if (fields.IsReading()) {
        // InitGameWithLoadedPlayerData hands this number to player_data_rows::Load.
        getFormat = version;
    } else {
        // The running quests are tried before an empty record is made. In the other order
        // CreateIfMissing would fill the gap and the live data would never be asked for. Writing
        // may therefore change this record.
        m_dailyQuestData = m_dailyQuestData ? m_dailyQuestData : LiveDailyQuest();
        CreateIfMissing(m_saveDataNextEnergyTimestamp, m_permaCostIncs, m_shopSaveData, m_dailyQuestData);
    }

    fields.Add(m_guidCounter);
    fields.Add(m_cap_emblems, m_cap_stone, m_cap_premium, m_cap_energy);
    fields.Add(m_emblems, m_stone, m_premium, m_energy, m_saveDataNextEnergyTimestamp);
    fields.Add(m_earnedAdditionalConcurrentHarvesters, m_mostRecentHomeID, m_unlockedAnyCamps);
    // The level id depends on the flag before it: it belongs to the data only if the save was made
    // in a level.
    fields.AddOptional(m_wasSavedInLevel, m_savedInLevelID);
    fields.Add(m_showingInfoBar, m_scrollLockActive, m_permaCostIncs, m_shopSaveData);
    fields.Add(spawnedStarGoals, purchasedAlarmIds, totalSleepReduction);
    fields.Add(timeOfLastDailyChest, totalDailyChestsReceived, numOfTimesPlayerEnteredCamp);
    fields.Add(victoryChestsInventory, m_dailyQuestData);
    if (fields.IsReading()) {
        // A game carried over in this form starts its daily chests afresh.
        timeOfLastDailyChest = 0;
        // Both values are still read above, because passing over them would shift the fields that
        // follow. Clearing them has to come after those reads, or the stream's numbers would
        // overwrite the zeros.
        totalDailyChestsReceived = 0;
    }
    // These come last in the stream. The reset above touches only memory, so reading and writing
    // reach this point at the same position.
    fields.Add(HasReceivedFreeTimeBoost, m_campMergeRequiresOverlap, m_campAllowChainReactions);
}
