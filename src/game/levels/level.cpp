// Building a level, saving it, and the questions that others ask about levels.

#include "game/levels/level.h"

#include "engine/async/frame_budget.h"
#include "engine/scene/update_loop.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/event_map.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "game/maps/loaded_xml_data.h"
#include "game/maps/map_data.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/creatures/enemy_director.h"
#include "garden/creatures/monster.h"
#include "match3/bridge/match3_reward_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/tome_tip.h"
#include "services/config/app_config.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_bundle.h"
#include "settings/audio/audio_manager.h"
#include "ui/hud/in_level_ui_event_handler.h"

namespace {

constexpr auto kAwayLevelMusic = "bgm_weekend6";
// A level is built behind the loading page over as many frames as it needs, so that the page moves meanwhile and no
// frame takes long: a frame spends this many units on making tiles and objects (a unit being about what a tile of fog
// costs), and then this many of their components start a frame, which also gives their first updates a frame.
constexpr int kUnitsPerFrame = 100;
constexpr int kStartsPerFrame = 400;

// A layer a frame: each of the home's has some two and a half thousand tiles, and all of them took a frame of seven
// million instructions.
Task<Shared<MapData>> ParseMap(LoadedXmlData xml, Vector2Int offset, std::string levelID,
                               Shared<engine::FrameBudget> budget) {
    if (xml.HadLoadError)
        throw std::runtime_error("its map is missing");
    const auto map = MakeShared<MapData>(offset.x, offset.y);
    while (map->ReadLayer(xml, levelID))
        co_await budget->SpendFrame();
    if (!map->ParseError.empty())
        throw std::runtime_error("its map cannot be read: " + map->ParseError);
    co_return map;
}

Shared<SaveData_HomeStats> SavedHomeStats() {
    const Shared<LevelData> home = LevelDataManager::Get(Level::LevelHomeID);
    return home && home->HomeStats ? home->HomeStats : MakeShared<SaveData_HomeStats>();
}

Ref<Board> HomeBoard() {
    return Game::InAHomeArea() ? Board::Instance() : nullptr;
}

Shared<QzSaveLoad::LevelReading>& SaveReadAhead() {
    static Shared<QzSaveLoad::LevelReading> reading;
    return reading;
}

// A save read whole before its level is built, with the reading that it was made from.
struct ReadSave {
    Shared<QzSaveLoad::LevelReading> reading;
    Shared<SaveData_Level> record;
};

ReadSave& SaveReadBefore() {
    static ReadSave read;
    return read;
}

GameTipTypeID TipFor(ChallengeLevelDifficultyID difficulty) {
    constexpr std::array kTips{GameTipTypeID::Tip_Challenge_Stage1, GameTipTypeID::Tip_Challenge_Stage2,
                               GameTipTypeID::Tip_Challenge_Stage3};
    return kTips.at(static_cast<size_t>(difficulty));
}

} // namespace

// --- Loading ---

Task<Shared<Level>> Level::Load(std::string levelName) {
    Game::Instance()->DeleteCurrentLevel = false;
    const auto level = MakeShared<Level>();
    level->m_startsHeld = true;
    {
        // What the build makes starts once all of it is there, as if it had been made in one frame. A build whose
        // board is taken away ends there, and its level is never whole.
        engine::UpdateLoop::HeldStarts starts;
        // Nothing of it shows until it stands, so it keeps to the clock: where frames are slow to draw, as in a
        // window drawn without a graphics card, each takes the work of the frames that its time spans.
        const auto budget =
            MakeShared<engine::FrameBudget>(kUnitsPerFrame, engine::CancellationToken::WhileAlive(Board::Instance()),
                                            engine::FrameBudget::Pace::WithTheClock);
        co_await level->InitLevel(GetLevelResourceName(levelName), levelName, budget);
        while (starts.Release(kStartsPerFrame * engine::FrameBudget::SharesOfThisFrame()))
            co_await WaitFrame();
    }
    level->m_startsHeld = false;
    co_return level;
}

bool Level::IsWhole() const {
    const Ref<Board> board = Board::Instance();
    return LoadComplete && !m_startsHeld && board && board->m_ownerLevel == this;
}

void Level::ReadSaveAhead(const std::string& levelName) {
    // A save read whole for the question whether its level can be resumed is the one that the level's load takes, as
    // long as the stored text is still the same; read again, the second reading would never be taken, and its text
    // and tree would be kept for the rest of the run.
    const ReadSave& before = SaveReadBefore();
    SaveReadAhead() =
        before.reading && before.reading->levelId == levelName ? nullptr : QzSaveLoad::ReadLevelAhead(levelName);
}

std::string Level::GetLevelResourceName(const std::string& levelName) {
    constexpr std::string_view kSuffix = "_Challenge";
    return "Levels/" + (levelName.ends_with(kSuffix) ? levelName.substr(0, levelName.find(kSuffix)) : levelName);
}

void Level::ReloadFromSave() {
    mapDataHome = nullptr;
}

Task<> Level::InitLevel(std::string path, std::string levelName, Shared<engine::FrameBudget> budget) {
    if (!Game::Instance()->m_last_nextLevelID.empty())
        co_return;
    try {
        co_await Build(path, levelName, budget);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("The level '{}' failed to load: {}", levelName, error.what());
        FirebaseSystem::Instance().SetForbidUploadCloudData(true);
    }
}

Task<> Level::Build(std::string path, std::string levelName, Shared<engine::FrameBudget> budget) {
    ID = levelName;
    if (!Exists(ID) && ID.starts_with("Level_Event"))
        LevelDataManager::LevelData_.Set(ID, LevelData::CreateLevelForDefaultEvent(ID));
    Data = LevelDataManager::Get(ID);
    Game::Instance()->SetLevel(Share(this));
    if (!Data)
        throw std::runtime_error("it has no row in the level table");

    // The save and the map are read in frames of their own.
    co_await budget->SpendFrame();
    co_await LoadSaveFileIntoMemoryIfExists(budget);
    // The map's text and its tilesets are read with the save, and its cells in a frame of their own: all in one frame,
    // the first load of a run spent most of it on them.
    const std::optional<LoadedXmlData> mapText = ReadMapText(path);
    co_await budget->SpendFrame();
    Game::isHideLand_P3Decoration = false;
    const Shared<MapData> map = co_await ReadMap(path, mapText, budget);
    co_await budget->SpendFrame();
    if (!co_await Board::Instance()->LoadNewBoard(this, map, budget))
        throw std::runtime_error("its board could not be built");

    if (SaveData_Level::CurrentLoadedData)
        InitWithSaveFileData();
    else if (Data->IsEventLevel())
        Data->TryUpdateActiveGoalSetIfChainsExist();
    GoalManager::SetLevelGoalsTextAndState(Data->ActiveStarGoals, ID);
    SaveData_Level::DisposeLoadedData();

    BringHomeItems_CheckForAndDrop();
    if (IsHomeLevel())
        Match3RewardManager::Instance().GiveExcessCoin();
    TakeHomeRewardItemList();
    AudioBundle::ResetSequentialPlayIndicesForAllBundles();

    LoadComplete = true;
    if (Data->IsAHomeArea)
        UnlockedAnyCamps = true;
}

std::optional<LoadedXmlData> Level::ReadMapText(const std::string& path) const {
    if (IsHomeLevel() && mapDataHome)
        return std::nullopt;
    LoadedXmlData text = IsHomeLevel() ? LoadedXmlData(fmt::format("{}v{}", path, Consts::HomeMapCurrentVersion))
                                       : LoadedXmlData(path, false, ID);
    MapData::ReadTilesetsOf(text);
    return text;
}

Task<Shared<MapData>> Level::ReadMap(std::string path, std::optional<LoadedXmlData> text,
                                     Shared<engine::FrameBudget> budget) const {
    if (!IsHomeLevel())
        co_return co_await ParseMap(text ? *text : LoadedXmlData(path, false, ID), {0, 0}, ID, budget);
    if (!mapDataHome) {
        constexpr int kVersion = Consts::HomeMapCurrentVersion;
        mapDataHome = co_await ParseMap(text ? *text : LoadedXmlData(fmt::format("{}v{}", path, kVersion)),
                                        Consts::LevelHomeMapOffsetDict.at(kVersion), {}, budget);
    }
    co_return mapDataHome;
}

Task<> Level::LoadSaveFileIntoMemoryIfExists(Shared<engine::FrameBudget> budget) {
    const ReadSave before = std::exchange(SaveReadBefore(), {});
    if (before.reading && before.reading->levelId == ID &&
        *before.reading->text == SaveUtils::GetString(QzSaveLoad::GetLevelFileName(ID))) {
        SaveData_Level::CurrentLoadedData = before.record;
        SaveReadAhead() = nullptr;
    } else {
        SaveData_Level::CurrentLoadedData =
            co_await QzSaveLoad::LoadLevelData(ID, std::exchange(SaveReadAhead(), nullptr), budget);
    }
    if (SaveData_Level::CurrentLoadedData && !Data->IsAHomeArea && Data->IsDeleteCurrentLevel) {
        Game::Instance()->DeleteCurrentLevelOnEnterLevelExist();
        SaveData_Level::DisposeLoadedData();
    }
    Data->IsDeleteCurrentLevel = false;
}

void Level::InitWithSaveFileData() {
    const Shared<SaveData_Level> saved = SaveData_Level::CurrentLoadedData;
    ChallengeLevelController::Instance()->SetSavedData(saved->m_timeRemaining, saved->m_numTimePurchases);
    Points = saved->m_currentPoints;
    if (saved->m_cameraData)
        CameraManager::Instance()->InitFromSaveData(saved->m_cameraData);
    for (const Shared<SaveData_Goal>& goal : saved->m_goals)
        TryInitLevelGoal(goal);
    Data->TryUpdateActiveGoalSetIfChainsExist();
    if (saved->m_playTimeData)
        m_playerTime = Timer(saved->m_playTimeData);
    if (saved->m_enemyDirector_exists)
        EnemyDirector::Instance()->InitFromSaveData(saved->m_enemyDirector);
    RewardsSavedToFile = saved->m_rewardsSavedToFile;
    LevelComplete = saved->m_levelComplete;
}

void Level::TryInitLevelGoal(const Shared<SaveData_Goal>& goalData) {
    if (const Shared<Goal> goal = Data->AllGoalsIDMap[goalData->m_localID])
        goal->InitFromSaveData(goalData);
}

// --- Saving ---

Shared<SaveData_Level> Level::GetSaveDataObject() {
    const auto record = MakeShared<SaveData_Level>();
    record->m_mapVersion = Data->MapVersion;
    record->m_currentPoints = Points;
    record->m_boardData = Board::Instance()->GetSaveDataObject();
    record->m_drawnObjectsData = DrawnObject::GetSaveDataForAllDrawnObjects();
    record->m_cameraData = CameraManager::Instance()->GetSaveDataObject();
    for (const Shared<Goal>& goal : Data->AllStarGoals())
        record->m_goals.push_back(goal->GetSaveDataObject());
    record->m_playTimeData = m_playerTime.GetSaveDataObject();
    record->m_enemyDirector_exists = Data->HasEnemyScenario();
    if (record->m_enemyDirector_exists)
        record->m_enemyDirector = EnemyDirector::Instance()->GetSaveDataObject();
    record->m_rewardsSavedToFile = RewardsSavedToFile;
    record->m_levelComplete = LevelComplete;

    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    record->m_timeRemaining = challenge->TimeLeftInSeconds();
    record->m_numTimePurchases = challenge->NumPurchasesMade();
    return record;
}

Shared<SaveData_HomeStats> Level::GetHomeStatsSaveDataObject() {
    if (!Data->IsAHomeArea)
        return nullptr;
    if (!Data->HomeStats)
        Data->HomeStats = MakeShared<SaveData_HomeStats>();

    SaveData_HomeStats& stats = *Data->HomeStats;
    stats.m_dragonPower = DrawnObject::TotalDragonPower;
    Board::Instance()->SetLandHealthStats(stats.m_unhealedLand, stats.m_healedLand, stats.m_fogTilesLeft);
    stats.m_runningScore = Points;
    Monster::SetBestDragons(stats.m_bestDragon1, stats.m_bestDragon2, stats.m_bestDragon3);
    stats.m_starsEarned = Data->GoalsCompleteInAllChains();
    return Data->HomeStats;
}

bool Level::LevelSaveFileExists(const std::string& levelID) {
    return QzSaveLoad::HasGameData(levelID);
}

void Level::DeleteSaveFileAndBackup(const std::string& levelID) {
    QzSaveLoad::ClearLevelData(levelID);
}

Shared<SaveData_Level> Level::LoadSaveFileWithID(const std::string& id) {
    return QzSaveLoad::LoadLevelData(id);
}

int Level::GetSaveFileMapVersion_IfSaveExists(const std::string& levelID) {
    const Shared<SaveData_LevelVersion> saved = QzSaveLoad::LoadLevelVersion(levelID);
    return saved ? saved->version : -1;
}

int Level::GetMostCurrentMapVersionNumber(const std::string& levelID) {
    const Shared<LevelData> row = LevelDataManager::Get(levelID);
    return row ? row->MapVersion : -1;
}

bool Level::IsSaveFileMapVersionCurrent(const std::string& levelID) {
    return Exists(levelID) && GetSaveFileMapVersion_IfSaveExists(levelID) == GetMostCurrentMapVersionNumber(levelID);
}

Task<bool> Level::IsSaveFileMapVersionCurrentOverFrames(std::string levelID) {
    if (!Exists(levelID))
        co_return false;
    Shared<QzSaveLoad::LevelReading> reading = std::exchange(SaveReadAhead(), nullptr);
    if (!reading || reading->levelId != levelID)
        reading = QzSaveLoad::ReadLevelAhead(levelID);
    const auto budget = MakeShared<engine::FrameBudget>(kUnitsPerFrame);
    const Shared<SaveData_Level> record = co_await QzSaveLoad::LoadLevelData(levelID, reading, budget);
    SaveReadBefore() = {reading, record};
    // A level with no save reads as version 0, as it always has.
    co_return (record ? record->m_mapVersion : 0) == GetMostCurrentMapVersionNumber(levelID);
}

// --- Points, goals and music ---

void Level::UpdatePointsCount(int delta, bool /*isBonus*/) {
    Points = static_cast<int>(std::clamp<int64_t>(int64_t{Points} + delta, 0, std::numeric_limits<int>::max()));
    GoalManager::ScoreUpdated();
}

const UberDictionary<FogGroupID, Shared<Goal>>& Level::FogGoals() const {
    static const UberDictionary<FogGroupID, Shared<Goal>> none;
    return Data ? Data->FogGoals : none;
}

bool Level::ShowLevelStartTipAndStartMusic() {
    const bool isTipShowing =
        Data->LevelStartTipID.empty()
            ? Data->IsChallenge && TomeTip::ShowGameTip(TipFor(Data->GetChallengeToPlay()->Difficulty))
            : !IsHomeLevel() && TomeTip::ShowDialog(Data->LevelStartTipID);
    if (!isTipShowing)
        StartMusic();
    return isTipShowing;
}

bool Level::OpensWithTip(const LevelData& data) {
    Shared<TomeTip> tip;
    if (!data.LevelStartTipID.empty())
        tip = IsHomeLevel(data.LevelID) ? nullptr : TomeTip::GetTip(data.LevelStartTipID);
    else if (const Shared<ChallengeLevelData> challenge = data.IsChallenge ? data.GetChallengeToPlay() : nullptr)
        tip = TomeTip::GetTip(TipFor(challenge->Difficulty));
    return tip && !(tip->OnlyOnce && engine::Contains(TomeTip::TipsShownBefore, tip->ID));
}

void Level::TomeTipFinishedShowing() {
    if (const auto ui = InLevel_UIEventHandler::Instance())
        ui->OnTomeTipFinish();
    StartMusic();
}

void Level::StartMusic() {
    if (std::exchange(m_startedMusic, true))
        return;
    constexpr float kFadeIn = Fernhollow::Config::BackgroundMusic_FadeIn_Time;
    if (Game::InAHomeArea()) {
        AudioManager::Instance()->ChangeGardenMusic(false);
    } else if (Game::InAnEventArea()) {
        if (const std::optional<std::string> music = EventMap::Current().Music())
            AudioService::PlayMusic(*music, kFadeIn);
    } else if (Game::InAwayLevel()) {
        AudioService::PlayMusic(kAwayLevelMusic, kFadeIn);
    }
}

// --- Questions about levels ---

bool Level::Exists(const std::string& levelID) {
    return LevelDataManager::LevelData_.ContainsKey(levelID);
}

int Level::TryGetCampHighScore() {
    return Game::InAHomeArea() ? Game::Instance()->CurrentLevel->Points : SavedHomeStats()->m_runningScore;
}

int Level::TryGetCampHealLandCount() {
    const Ref<Board> board = HomeBoard();
    return board ? engine::CountOf(board->LivingCells) : SavedHomeStats()->m_healedLand;
}

int Level::TryGetCampUnhealLandCount() {
    const Ref<Board> board = HomeBoard();
    return board ? engine::CountOf(board->DeadCells) : SavedHomeStats()->m_unhealedLand;
}

bool Level::TryGetUnlockInFogCount(FogGroupID fogGroupID, int& unlockCount) {
    unlockCount = 0;
    const Ref<Board> board = HomeBoard();
    if (!board)
        return false;
    for (const Ref<Cell>& cell : board->LivingCells)
        unlockCount += cell->KeyedFogGroupId == fogGroupID ? 1 : 0;
    return true;
}
