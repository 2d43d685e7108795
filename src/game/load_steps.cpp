/*
 * Carries out the first load as a fixed table of 42 steps, which a caller gets from All() and runs
 * one by one through Step::Run. The early steps read definitions and tables; from step 26 on,
 * saved player state is restored on top of them, so the order matters. Steps 24, 26, 37 and 38
 * also run the rows that features have added through load_rows. The Restore functions hold a save
 * key locked while they read it, and RestorePlayer also serves a reload.
 */
#include "game/load_steps.h"

#include "core/globals/globals.h"
#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/daily_chest_definition.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/timed_shop_menu_item_definition.h"
#include "data/definitions/elves_breed_loader.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/match_recipe.h"
#include "data/definitions/projectile_definition.h"
#include "data/definitions/sleeping_time_data.h"
#include "data/loot/level_loot_components.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_table.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/rewards/reward_item.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/level_data_manager.h"
#include "game/load_rows.h"
#include "game/maps/tilesets.h"
#include "game/quests/daily_quest_manager.h"
#include "game/qz_player.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/creatures/enemy_director.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/creatures/shouts.h"
#include "garden/extras/elf_store_house_manager.h"
#include "garden/extras/fog_chest_system.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_reward_manager.h"
#include "match3/bridge/match3_service.h"
#include "match3/model/config/game_config.h"
#include "platform/audio/audio_service.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/dialogue_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "services/config/app_config.h"
#include "services/save/home_records.h"
#include "services/save/player_data_record.h"
#include "services/save/profile_records.h"
#include "services/save/progress_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/ui_pool_manager.h"

namespace load_steps {
namespace {

// If `restore` throws, the key stays locked: the game then holds defaults, which must not replace what is stored.
template <class Restore>
void RestoreRecord(const std::string& key, Restore restore) {
    QzSaveLoad::SetLocked(key, true);
    restore();
    // A plain call and not a scope guard, because a guard's destructor would unlock the key after
    // a throw as well.
    QzSaveLoad::SetLocked(key, false);
}

void InitGlobals() {
    Globals::Init();
    Match3Service::Initialize();
}

void LoadLoot() {
    LootTable::LoadLootTables();
    LootListDefinition::LoadPredefinedBundles();
}

void InitBilling() {
    // The pack definitions are loaded first, so that they are in place when billing starts.
    PremiumCurrencyPackDefinition::LoadDefinitions();
    Billing::Instance().InitSystem();
}

void LoadPlayerGameData() {
    RestorePlayer(false);
    // Runs after the restore, so the features' rows find the player's data already in the game.
    load_rows::Run(load_rows::Sequence::Load, load_rows::kPlayerGameDataStep);
}

void LoadSettings() {
    RestoreSettings();
    // Applied after the restore, so the test switch wins over whatever the saved settings left. It
    // needs the game's player to exist by now.
    if (MergeGameAppConfig::IN_TOLVO_TEST())
        Game::Instance()->player->isTolvoEnabled = true;
}

void LoadAudioSettings() {
    // Reads the settings a second time, after step 27 restored them, to hand the sound and music
    // switches to the audio classes. With nothing saved, both keep their present values.
    if (const Shared<SaveData_Settings> settings = QzSaveLoad::LoadSettings()) {
        AudioManager::Instance()->IsSoundOn = settings->m_soundOn;
        AudioModel::IsMusicActive = settings->m_musicOn;
    }
}

// The tips that were read, and the runner of the tutorials, which reads its started flags when first asked.
void LoadTutorials() {
    RestoreTips();
    UI_TutorManager::GetInstance();
}

void LoadMatch3AndDialogues() {
    match3::GameConfig::GetInstance()->Load();
    DialogueSystem::Instance().InitSystem();
}

void LoadWaitingRewards() {
    // With nothing saved, the count is left as it was; the home reward list is set up either way.
    if (const Shared<SaveData_BringHome> waiting = QzSaveLoad::LoadBringHomeData())
        Component_NGUI_LevelLootWorldButton::CurrentLevelRewardCount = engine::CountOf(waiting->m_drawnObjectsData);
    RewardItem::InitHomeRewardList();
}

void InitStorehouseAndMatch3Stock() {
    ElfStoreHouseManager::Instance().Info();
    Match3EnergyManager::Instance().Init();
    Match3RewardManager::Instance().ReadConfig();
    Match3ItemManager::Instance().LoadData();
}

// Every map names the same three, which are read as the game starts, where the first map's load read the larger two
// in one frame.
void PrimeTilesets() {
    // The third tileset is left to PrimeObjectTileset, nine steps later, so that the reads do not
    // all fall in one step.
    TilesetManager::Instance().GetTileset("Tileset/TilesetGround");
    TilesetManager::Instance().GetTileset("Tileset/TilesetFog");
}

void PrimeObjectTileset() {
    TilesetManager::Instance().GetTileset("Tileset/TilesetObjects");
}

void WarmPools() {
    UIPoolManager::Instance()->WarmSpawn({Consts::UI_ShopCard_TimedItem, Consts::UI_PremiumShop_Common,
                                          Consts::UI_ElvesBook_Item, Consts::UI_ElvesBook_Tab,
                                          Consts::UI_DiscoveryBook_Item});
}

using ID = LoadScriptID;

// A row's place is its step number, counted from 1, and load_rows names steps by that number: a
// row put in before step 24 would leave kTablesStep and the load constants after it pointing at
// the wrong steps. A row holds a label, the script it credits, its work and a chunk reader. Rows
// with a credit but neither work nor reader, such as step 18, just fill their share of the bar.
constexpr Step kSteps[] = {
    // 1
    {"Globals", ID::Globals, InitGlobals},
    {"Tome Tips", ID::TomeTips, nullptr, TomeTip::LoadTips},
    {"Land Tileset", ID::PrimeTilesets, PrimeTilesets},
    {"Currencies", ID::Currencies, Currencies::Init},
    {"Loot Tables", ID::LootTables, LoadLoot},
    {"Match Recipes", ID::MatchRecipes, MatchRecipe::LoadRecipes},
    {"Object Definitions", ID::MatchObjectDefinitions, nullptr, MatchObjectDefinition::LoadMatchObjectDefs},
    {"Projectiles", ID::ProjectileDefinitions, ProjectileDefinition::LoadProjectileDefinitions},
    {"Dragon Definitions", ID::MonsterDefinitions, nullptr, MonsterDefinition::LoadMonsterDefs},
    {"Enemy Definitions", ID::EnemyDefinitions, EnemyDefinition::LoadEnemyDefs},
    // 11
    {"Enemy Scenarios", ID::EnemyScenarioDefinitions, EnemyScenarioDefinition::LoadEnemyScenarioDefs},
    {.work = PrimeObjectTileset},
    {"Level Data", ID::LevelData, LevelDataManager::LoadLevelData},
    {"Build Menu Data", ID::BuildMenu_ItemDefinitions, BuildMenu_ItemDefinition::Init_LoadDefinitions},
    {"Shop Menu Data", ID::ShopMenu_ItemDefinitions, ShopMenu_ItemDefinition::Init_LoadDefinitions},
    {"Goals", ID::Goals, nullptr, GoalManager::InitAndLoadGoalsInShares},
    {"Shouts", ID::Shouts, Shouts::LoadShouts},
    {"Egg Nest Chest Map", ID::EggNestChestMap},
    {"Retention Chests", ID::RetentionChests, DailyChestDefinition::LoadDailyChestDefinitions},
    {"Match Recipe Cleanup", ID::MatchRecipeCleanup, MatchRecipe::CleanUp},
    // 21
    {"Timed Shop Menu Data", ID::TimedShopMenu_ItemDefinitions, TimedShopMenu_ItemDefinition::Init_LoadDefinitions},
    {"Sleeping Time Data", ID::SleepingTimeData, SleepingTimeData::LoadData},
    {"CinematicsData", ID::CinematicsData},
    {"Egg Bank Item Drop Data", ID::EggBankItemDropData,
     [] { load_rows::Run(load_rows::Sequence::Load, load_rows::kTablesStep); }},
    {"Billing", ID::Billing, InitBilling},
    {"Player Game Data", ID::LoadPlayerData, LoadPlayerGameData},
    {"Settings", ID::LoadSettings, LoadSettings},
    {"Owned Monsters", ID::LoadAllOwnedMonsters, RestoreOwnedMonsters},
    {"Tutorial", ID::LoadTutorial, LoadTutorials},
    {"ObjectDefState", ID::LoadObjectDefState, RestoreDiscoveries},
    // 31
    {"Metrics", ID::LoadInnerMetrics},
    {"Audio Manager", ID::LoadAudioManager, LoadAudioSettings},
    {.work = LoadMatch3AndDialogues},
    {"Purchase History", ID::LoadPurchaseHistory, RestorePurchaseHistory},
    {"World Map", ID::LoadWorldMap, LoadWaitingRewards},
    {"Breeds", ID::LoadBreeds, [] { GameData::breeds = ElvesBreedLoader::Load({"Breeds"}); }},
    {"Events", ID::Events, [] { load_rows::Run(load_rows::Sequence::Load, load_rows::kEventsStep); }},
    {.work = [] { load_rows::Run(load_rows::Sequence::Load, load_rows::kAfterEventsStep); }},
    {.work = [] { FogChestSystem::Instance().InitSystem(); }},
    {.work = InitStorehouseAndMatch3Stock},
    // 41
    {},
    {.work = WarmPools},
};
// Catches a row added or removed, which would shift the numbers that load_rows relies on. It does
// not notice two rows changing places.
static_assert(std::size(kSteps) == 42);

} // namespace

// Does one call's worth of a step. Without a reader the step is finished in one call with a
// fraction of 1. A reader may lower the fraction and ask for more: 0.5 with MoreDataToLoad credits
// half the script's share, and the step has to be run again. Work would be repeated on each such
// call, which is why no row in the table has both.
DataLoadStateID Step::Run() const {
    DataLoadStateID state = DataLoadStateID::AllDataLoaded;
    float fraction = 1;
    if (work)
        work();
    if (readChunk)
        readChunk(state, fraction);
    LoadScript::IncLoadProgress(credit, fraction);
    return state;
}

std::span<const Step> All() {
    return kSteps;
}

void RestorePlayer(bool isReload) {
    Shared<SaveData_PlayerData> player;
    RestoreRecord(QzSaveLoad::kPlayerData, [&] {
        player = QzSaveLoad::LoadPlayerData(isReload);
        // The quest manager is made before the loaded data is put into the game. A reload skips it
        // here, since the daily quest has a reload step of its own.
        if (!isReload)
            RestoreDailyQuest(player);
        if (player)
            player->InitGameWithLoadedPlayerData(isReload ? 2 : 1);
    });
    // No saved player means a new game, which gets its starting currencies. A throw during the
    // restore skips this line, so a failed read is not taken for a new game.
    if (!player)
        Currencies::SetNewGameData();
}

void RestoreDailyQuest(const Shared<SaveData_PlayerData>& player) {
    // Accepts a null player: without one, or without saved quest data, a manager is made from
    // nothing.
    Game::Instance()->DailyQuestManager_ =
        player && player->m_dailyQuestData ? MakeShared<DailyQuestManager>(player) : MakeShared<DailyQuestManager>();
}

void RestoreSettings() {
    RestoreRecord(QzSaveLoad::kSettings, [] {
        if (const Shared<SaveData_Settings> settings = QzSaveLoad::LoadSettings())
            settings->InitSettingsFromSaveData();
    });
}

void RestoreOwnedMonsters() {
    // Both the load and Init run inside the lambda, so a throw from either leaves the key locked.
    RestoreRecord(QzSaveLoad::kOwnedMonsters, [] { OwnedMonsterManager::Init(QzSaveLoad::LoadMonsters()); });
}

void RestoreTips() {
    // The tips that were read are stored under the tutorial key. With nothing stored, they keep
    // the state that LoadTips gave them.
    RestoreRecord(QzSaveLoad::kTutorial, [] {
        if (const Shared<SaveData_Tutorial> tips = QzSaveLoad::LoadTutorial())
            TomeTip::InitFromSaveData(tips);
    });
}

void RestoreDiscoveries() {
    RestoreRecord(SaveData_ObjectDefState::k_saveFileName, [] {
        if (const Shared<SaveData_ObjectDefState> states = QzSaveLoad::LoadObjectStates())
            states->InitObjectDefStateFromSaveData();
    });
}

void RestorePurchaseHistory() {
    RestoreRecord(QzSaveLoad::kPurchaseHistory, QzSaveLoad::LoadPurchaseHistory);
}

} // namespace load_steps
