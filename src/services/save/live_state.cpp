// Where the essential records meet the running game: their snapshots, and applying them after a load.

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/quests/daily_quest_manager.h"
#include "game/qz_player.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "platform/audio/audio_service.h"
#include "services/save/player_data_record.h"
#include "services/save/player_data_rows.h"
#include "services/save/profile_records.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/u_push_notification.h"
#include "ui/hud/discovery/ui_panel_discovery.h"

namespace {

// Ties a currency to its two fields in the record through pointers to members, so that one loop
// can copy in either direction without naming a field.
struct SavedCurrency {
    CurrencyID id;
    int SaveData_PlayerData::* cap;
    int SaveData_PlayerData::* balance;
};

using Record = SaveData_PlayerData;

// SaveWallet and LoadWallet both walk this table, so a currency without a row here is neither
// written to the record nor restored by them.
constexpr std::array<SavedCurrency, 4> kSavedCurrencies{{
    {CurrencyID::Emblems, &Record::m_cap_emblems, &Record::m_emblems},
    {CurrencyID::Stone, &Record::m_cap_stone, &Record::m_stone},
    {CurrencyID::Premium, &Record::m_cap_premium, &Record::m_premium},
    {CurrencyID::Energy, &Record::m_cap_energy, &Record::m_energy},
}};

void SaveWallet(Record& record) {
    for (const SavedCurrency& currency : kSavedCurrencies) {
        record.*currency.cap = Currencies::GetBaseCurrencyCaps(currency.id);
        record.*currency.balance = Currencies::GetCurrencyAmount(currency.id);
    }
    // With no next energy time running, the new record's field stays null, which LoadWallet takes
    // as "no time saved".
    if (Currencies::s_nextEnergyTime) {
        record.m_saveDataNextEnergyTimestamp = Currencies::s_nextEnergyTime->GetSaveDataObject();
    }
}

void LoadWallet(Record& record) {
    // The caps of all four currencies are in place before the first balance is restored, so no
    // balance is restored while a cap from before the load still stands.
    for (const SavedCurrency& currency : kSavedCurrencies) {
        Currencies::SetBaseCurrencyCaps(currency.id, record.*currency.cap);
    }
    for (const SavedCurrency& currency : kSavedCurrencies) {
        Currencies::RestoreCurrencyAmount(currency.id, record.*currency.balance);
        // The shown count gets the same number as the balance in the same pass, so the two agree
        // right after a load.
        Currencies::currentShowCountDict.Set(currency.id, record.*currency.balance);
    }
    // A saved time replaces the running one. If only the game has a time, the record takes it over
    // instead, so the copy made later in InitGameWithLoadedPlayerData carries it too. With
    // neither, both stay empty.
    if (record.m_saveDataNextEnergyTimestamp) {
        Currencies::s_nextEnergyTime = TimeStamp(record.m_saveDataNextEnergyTimestamp);
    } else if (Currencies::s_nextEnergyTime) {
        record.m_saveDataNextEnergyTimestamp = Currencies::s_nextEnergyTime->GetSaveDataObject();
    }
}

// The definitions of those names that have one.
std::vector<Shared<MatchObjectDefinition>> DefinitionsOf(const std::vector<std::string>& names) {
    std::vector<Shared<MatchObjectDefinition>> definitions;
    for (const std::string& name : names) {
        // A name without a definition is skipped, which lets a save name kinds that the game
        // doesn't know. The order of the rest is kept: of three names with the second unknown, the
        // first and third come back.
        if (const auto definition = MatchObjectDefinition::Definitions[name]) {
            definitions.push_back(definition);
        }
    }
    return definitions;
}

} // namespace

// --- The player ---

Shared<SaveData_PlayerData> SaveData_PlayerData::GetSaveDataObject() {
    // Gathers the live state into a new record, the counterpart of InitGameWithLoadedPlayerData.
    // The game is used without a null test, so it must exist before this is called.
    const Ref<Game> game = Game::Instance();
    auto record = MakeShared<SaveData_PlayerData>();
    // The counter is put back on load, so ids handed out after that go on from the saved number
    // instead of starting over.
    record->m_guidCounter = DrawnObject::s_guidCounter;
    SaveWallet(*record);

    record->m_earnedAdditionalConcurrentHarvesters = Monster::s_earnedAdditionalConcurrentHarvesters;
    record->m_mostRecentHomeID = game->m_mostRecentHomeID;
    record->m_unlockedAnyCamps = Level::UnlockedAnyCamps;
    // A save taken during a scene change doesn't count as made in a level, even if a level is
    // current. The id is then left empty, and loading doesn't look at it.
    record->m_wasSavedInLevel = Game::InLevelOrHome() && !Game::IsChangingScenes;
    record->m_savedInLevelID = record->m_wasSavedInLevel ? Game::CurrentLevelID() : std::string();
    record->m_showingInfoBar = game->ShowingObjectInfoBar;
    record->m_scrollLockActive = game->ScrollLock_SavedState;
    record->m_campMergeRequiresOverlap = Game::CampMergeRequiresOverlapToInitiate;
    record->m_campAllowChainReactions = Game::CampAllowChainReactions;

    record->m_permaCostIncs = PermaCostIncManager::GetSaveDataObject();
    record->m_shopSaveData = ShopSaveManager::GetSaveDataObject();
    record->m_notificationsPermission_asked_1 = game->NotificationPermissionPromptShown_1;
    record->m_notificationsPermission_asked_2 = game->NotificationPermissionPromptShown_2;
    // This can be null when no quest manager exists. DescribeStream asks again and finally puts in
    // an empty record, since its form needs one.
    record->m_dailyQuestData = LiveDailyQuest();
    // These three stamps aren't read from the game here: each record starts with new default ones,
    // so they aren't null when the rows are saved below.
    record->m_inviteResetTimestamp = MakeShared<SaveData_TimeStamp>();
    record->m_giftResetTimestamp = MakeShared<SaveData_TimeStamp>();
    record->m_findFriendsResetTimestamp = MakeShared<SaveData_TimeStamp>();
    record->m_buffAdditive = BuffImproveManager::Instance().GetSaveDataObject();

    // Both calls get the shared record itself, after the fields above are filled, so what they set
    // in it is part of what is returned.
    player_data_rows::Save(record);
    ChallengeLevelController::OnSave(record);
    return record;
}

// Unlike the rest of the snapshot, this allows for a missing game or quest manager and answers
// null. The binary form relies on that when it fills a record without quest data.
Shared<SaveData_DailyQuest> SaveData_PlayerData::LiveDailyQuest() {
    const Ref<Game> game = Game::Instance();
    return game && game->DailyQuestManager_ ? game->DailyQuestManager_->GetSaveDataObject() : nullptr;
}

// Puts the record back into the running game: plain values and the wallet first, then the
// managers, then a new player, and last the rows and challenge levels. The game must already
// exist, and the argument has no effect.
void SaveData_PlayerData::InitGameWithLoadedPlayerData(int /*subType*/) {
    const Ref<Game> game = Game::Instance();
    DrawnObject::s_guidCounter = m_guidCounter;
    LoadWallet(*this);

    Monster::s_earnedAdditionalConcurrentHarvesters = m_earnedAdditionalConcurrentHarvesters;
    game->m_mostRecentHomeID = m_mostRecentHomeID;
    Level::UnlockedAnyCamps = m_unlockedAnyCamps;
    // For a save made outside a level, the previously exited level keeps the value it had and no
    // save is read ahead.
    if (m_wasSavedInLevel) {
        game->GamePreviouslyExitedOnLevelID = m_savedInLevelID;
        // Whether that level can be resumed is asked once the game has loaded, of a save that is read meanwhile.
        Level::ReadSaveAhead(m_savedInLevelID);
    }
    game->ShowingObjectInfoBar = m_showingInfoBar;
    game->ScrollLock_SavedState = m_scrollLockActive;
    Game::CampMergeRequiresOverlapToInitiate = m_campMergeRequiresOverlap;
    Game::CampAllowChainReactions = m_campAllowChainReactions;

    // A null part means that the record has nothing for that manager, which then keeps its current
    // state. The same holds for the shop and the buffs below.
    if (m_permaCostIncs) {
        PermaCostIncManager::InitFromSaveData(m_permaCostIncs);
    }
    if (m_shopSaveData) {
        ShopSaveManager::InitFromSaveData(m_shopSaveData);
    }
    if (m_buffAdditive) {
        BuffImproveManager::Instance().InitFromSaveData(m_buffAdditive);
    }
    game->NotificationPermissionPromptShown_1 = m_notificationsPermission_asked_1;
    game->NotificationPermissionPromptShown_2 = m_notificationsPermission_asked_2;
    // This replaces the whole player object. SaveData_Settings writes its watch counts and
    // switches into game->player, so settings applied before this point would be lost with the old
    // player.
    game->player = MakeShared<QzPlayer>();

    // The loaders take a shared record and this method has only a plain object, so they get a
    // copy. It is made after LoadWallet, which may have filled in the energy time. Nested records
    // are shared with the original, not duplicated. getFormat is the version that DescribeStream
    // noted while reading.
    const auto record = MakeShared<SaveData_PlayerData>(*this);
    player_data_rows::Load(record, getFormat);
    ChallengeLevelController::OnLoad(record);
}

// --- Settings ---

Shared<SaveData_Settings> SaveData_Settings::GetSaveDataObject() {
    // The player is used without a null test. InitGameWithLoadedPlayerData creates it, so settings
    // can be saved or applied only once a player exists.
    const Shared<QzPlayer> player = Game::Instance()->player;
    auto record = MakeShared<SaveData_Settings>();
    record->m_soundOn = AudioManager::Instance()->IsSoundOn;
    record->m_musicOn = AudioModel::IsMusicActive;
    record->m_tapConfirmOn = Game::TapConfirmSettingOn;
    record->m_campAutonomyOn = Game::CampAutonomyOn;
    record->m_preferDragonMerge = Game::PreferDragonMerge5;
    record->m_rvChaliceWatchCount = player->rvChaliceWatchCount;
    record->m_rvChaliceWatchTime = player->rvChaliceWatchTime;
    record->m_rvDragonSleepWatchCount = player->rvDragonSleepWatchCount;
    record->m_rvDragonSleepWatchTime = player->rvDragonSleepWatchTime;
    record->m_isTolvoEnabled = player->isTolvoEnabled;
    record->m_isLocalNotificationsOn = UPushNotification::Instance()->isLocalNotificationsOn();
    return record;
}

void SaveData_Settings::InitSettingsFromSaveData() const {
    Game::TapConfirmSettingOn = m_tapConfirmOn;
    Game::CampAutonomyOn = m_campAutonomyOn;
    Game::PreferDragonMerge5 = m_preferDragonMerge;

    const Shared<QzPlayer> player = Game::Instance()->player;
    player->rvChaliceWatchCount = m_rvChaliceWatchCount;
    player->rvChaliceWatchTime = m_rvChaliceWatchTime;
    // The reset comes after both count and time are restored, so it works on the loaded values and
    // not on those of a new player. The same order holds for the sleep count below.
    player->ResetRvChaliceCount();
    player->rvDragonSleepWatchCount = m_rvDragonSleepWatchCount;
    player->rvDragonSleepWatchTime = m_rvDragonSleepWatchTime;
    player->ResetRvDragonSleepCount();
    player->isTolvoEnabled = m_isTolvoEnabled;

    UPushNotification::Instance()->SetIsLocalNotificationsOn(m_isLocalNotificationsOn);
}

// --- Discoveries ---

// The discoveries change seldom, and to list them is to visit every kind, so each save gives the last one's record
// until a kind's discovery, the registry of kinds or the tapped arrows change. Nothing may change a record given.
Shared<SaveData_ObjectDefState> SaveData_ObjectDefState::GetSaveDataObject() {
    // Beside the record, this keeps the two numbers it was built under. The tapped arrows need no
    // number, since the record itself holds the list to compare with.
    struct Last {
        Shared<SaveData_ObjectDefState> record;
        unsigned changes = 0;
        int kinds = 0;
    };
    static Last last;
    const unsigned changes = MatchObjectDefinition::DiscoveryChanges();
    const int kinds = MatchObjectDefinition::Definitions.Count();
    // The cheap numbers are compared first and the list of names last. One newly tapped arrow
    // makes the lists differ and leads to a full rebuild, even if both numbers still match. On the
    // first call there is no record, so the walk is always made.
    if (last.record && last.changes == changes && last.kinds == kinds &&
        last.record->m_everTappedForTapArrows == MatchObjectDefinition::TapArrow_EverTappedList)
        return last.record;
    auto record = MakeShared<SaveData_ObjectDefState>();
    // Kinds in any other discovery state go into neither list, so after a load they are simply not
    // touched.
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (definition->DiscoveryState() == DiscoveryItemStateID::JustDiscoveredAndUnlockable) {
            record->m_justDiscoveredItems.push_back(definition->PrefabName);
        } else if (definition->DiscoveryState() == DiscoveryItemStateID::Discovered) {
            record->m_discoveredItems.push_back(definition->PrefabName);
        }
    }
    record->m_everTappedForTapArrows = MatchObjectDefinition::TapArrow_EverTappedList;
    // The numbers stored are those read before the walk. Had a discovery changed during it, the
    // next call would see a difference and build again.
    last = {record, changes, kinds};
    return record;
}

// The handler covers the whole body: an exception ends the restore where it stands, keeps the
// states already set and doesn't reach the caller.
void SaveData_ObjectDefState::InitObjectDefStateFromSaveData() const try {
    for (const auto& definition : DefinitionsOf(m_discoveredItems)) {
        definition->SetDiscoveryState(DiscoveryItemStateID::Discovered);
    }

    // An empty saved list leaves the panel's list as it is; otherwise the saved one replaces it.
    // The test looks at the saved names, so if none of them has a definition, the panel's list
    // ends up empty.
    if (!m_justDiscoveredItems.empty()) {
        UIPanel_Discovery::NewDiscoveryList.clear();
    }
    for (const auto& definition : DefinitionsOf(m_justDiscoveredItems)) {
        definition->SetDiscoveryState(DiscoveryItemStateID::JustDiscoveredAndUnlockable);
        UIPanel_Discovery::AddToNewDiscoveryList(definition);
    }

    if (!m_everTappedForTapArrows.empty()) {
        MatchObjectDefinition::TapArrow_EverTappedList.clear();
    }
    // The flag on the definition and the list of names are set together. The list feeds the next
    // snapshot, and names without a definition drop out of it here.
    for (const auto& definition : DefinitionsOf(m_everTappedForTapArrows)) {
        definition->EverTapped = true;
        MatchObjectDefinition::TapArrow_EverTappedList.push_back(definition->PrefabName);
    }
} catch (const std::exception& error) {
    Log::Warning("Discoveries were restored only in part: {}", error.what());
}

// --- Purchase counts ---

Shared<SaveData_PurchaseHistory> SaveData_PurchaseHistory::GetSaveDataObject() {
    auto record = MakeShared<SaveData_PurchaseHistory>();
    record->PurchasedItems = PurchaseHistoryManager::PurchaseHistory;
    return record;
}

void SaveData_PurchaseHistory::InitPurchaseHistoryFromSaveData() const {
    // The loaded history takes the place of the running one; the two are not merged.
    PurchaseHistoryManager::PurchaseHistory = PurchasedItems;
}
