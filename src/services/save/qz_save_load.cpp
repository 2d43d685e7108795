#include "services/save/qz_save_load.h"

#include "core/containers/registry.h"
#include "economy/rewards/reward_pack_system.h"
#include "engine/async/aside.h"
#include "engine/async/frame_budget.h"
#include "engine/async/waits.h"
#include "engine/log_keeping.h"
#include "engine/scene/update_loop.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/creatures/owned_monster_manager.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "progress/tips/tome_tip.h"
#include "services/save/board_records.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/mm_helper.h"
#include "services/save/player_data_record.h"
#include "services/save/profile_records.h"
#include "services/sync/sync_mirrors.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kObjectDefState = SaveData_ObjectDefState::k_saveFileName;
constexpr const char* kHomeStats = "_homeStats";
constexpr const char* kBringHome = SaveData_BringHome::k_saveFileName;
constexpr const char* kBringEventLevel = SaveData_BringEventLevel::k_saveFileName;
constexpr const char* kHomeRewardList = SaveData_HomeRewardList::k_saveFileName;

// A write over one that waits for the next save, such as a claim's mark over a goal's count, brings that save forward:
// the board that did the counted work is saved with them both. During a reload the store holds a restored game, which
// the board on screen is no part of.
void BringWaitingWritesForward(const std::function<void()>& write) {
    if (Game::m_gameDataReloadLevel) {
        write();
        return;
    }
    QzSaveLoad::SaveTogether(write);
}

[[maybe_unused]] const bool kBringsWaitingWritesForward =
    (SaveUtils::SetSaveForWaitingWrites(&BringWaitingWritesForward), true);

constexpr const char* kHomeLevel = "Level_Home";
constexpr const char* kFirstLevel = "Level_1_1";

// Event rewards that lie on a level's board but are not in its save yet.
struct DroppedRewards {
    std::string levelId;
    std::vector<std::uint64_t> guids;
};
DroppedRewards s_droppedEventRewards;

std::vector<std::string> s_lockedKeys;

template <class Record>
Shared<ISyncObject> Make() {
    return MakeShared<Record>();
}

void ReportDamage(const std::string& fileId, std::string_view reason) {
    Log::Error("The saved record '{}' is damaged: {}", fileId, reason);
    FirebaseSystem::Instance().SetForbidUploadCloudData(true);
}

// Rewards that arrived after the drop stay for the next visit.
void ForgetDroppedEventRewards(const std::string& savedLevelId) {
    if (s_droppedEventRewards.levelId != savedLevelId) {
        return;
    }
    const auto dropped = std::exchange(s_droppedEventRewards, {}).guids;
    const auto waiting = QzSaveLoad::LoadBringEventLevelData();
    if (!waiting) {
        return;
    }
    std::erase_if(waiting->m_drawnObjectsData,
                  [&](const auto& reward) { return engine::Contains(dropped, reward->m_guid); });
    if (waiting->m_drawnObjectsData.empty()) {
        SaveUtils::DeleteKey(kBringEventLevel);
    } else {
        QzSaveLoad::SaveBringEventLevel(waiting);
    }
}

// Stores a record that was made for this save alone and that nothing else holds, such as a level's: its text can then
// be written on a worker while the game goes on.
void SaveSnapshot(const Shared<ISyncObject>& record, const std::string& fileId) {
    if (record && !QzSaveLoad::IsLocked(fileId)) {
        SaveUtils::SetStringLater(fileId, [record] { return record->ExportText(); });
    }
}

// The essentials whose records are made for each save alone, or never changed once given (the discoveries'), so that
// their texts can be made on the worker with the level's. The player's record shares parts with the live game, such as
// the timed offers' entries, so its text is made at once.
constexpr const char* kEssentialsMadeLater[] = {QzSaveLoad::kTutorial, kObjectDefState, QzSaveLoad::kSettings,
                                                QzSaveLoad::kPurchaseHistory};

void StoreEssentials(QzSaveLoad::SaveObjects records) {
    SaveUtils::TakeWritesForThisSave();
    for (const char* key : kEssentialsMadeLater) {
        if (const Shared<ISyncObject>* record = records.Find(key)) {
            SaveSnapshot(*record, key);
            records.Remove(key);
        }
    }
    QzSaveLoad::Save(records);
}

// Stores `records` with the level's own, if the level is whole. Returns whether it was. Callers hold the writes back,
// so that the essentials, the level and what follows them reach the disk together.
bool SaveWithLevel(QzSaveLoad::SaveObjects records, Level& level, bool withHomeStats = false) {
    if (!level.IsWhole()) {
        Log::Warning("'{}' did not finish loading; its last save is kept", level.ID);
        StoreEssentials(std::move(records));
        return false;
    }
    StoreEssentials(std::move(records));
    SaveSnapshot(level.GetSaveDataObject(), QzSaveLoad::GetLevelFileName(level.ID));
    SaveSnapshot(level.Data->GetSaveDataObject(), QzSaveLoad::GetLevelStatsFileName(level.ID));
    if (withHomeStats) {
        QzSaveLoad::Save(level.GetHomeStatsSaveDataObject(), kHomeStats);
    }
    ForgetDroppedEventRewards(level.ID);
    RewardPackSystem::Instance().ForgetHandedOut(level.ID);
    return true;
}

} // namespace

// --- The whole game ---

QzSaveLoad::SaveObjects QzSaveLoad::GetEssentialSaveObjects() {
    return {
        {kOwnedMonsters, OwnedMonsterManager::GetSaveData()},
        {kPlayerData, SaveData_PlayerData::GetSaveDataObject()},
        {kTutorial, TomeTip::GetSaveDataObject()},
        {kObjectDefState, SaveData_ObjectDefState::GetSaveDataObject()},
        {kSettings, SaveData_Settings::GetSaveDataObject()},
        {kPurchaseHistory, SaveData_PurchaseHistory::GetSaveDataObject()},
    };
}

void QzSaveLoad::SaveEssentials() {
    SaveUtils::TakeWritesForThisSave();
    Save(GetEssentialSaveObjects());
    MMHelper::VerifiySaveLocalData(SaveData_PlayerData::GetSaveDataObject());
}

namespace {

// The essentials, the creatures' records brought up to date from the level's board first where it is whole. Their text
// is then made on the worker from a copy, when there is one, where a garden's hundred elves took a frame's share.
QzSaveLoad::SaveObjects EssentialsWithCreaturesOf(const Level& level) {
    const Shared<SaveData_OwnedMonsters> creatures =
        level.IsWhole() ? OwnedMonsterManager::UpdateFromCurrentLevelForSave() : nullptr;
    QzSaveLoad::SaveObjects essentials = QzSaveLoad::GetEssentialSaveObjects();
    if (creatures) {
        essentials.Remove(QzSaveLoad::kOwnedMonsters);
        SaveSnapshot(creatures, QzSaveLoad::kOwnedMonsters);
    }
    return essentials;
}

} // namespace

void QzSaveLoad::SaveLevel(const Shared<Level>& level) {
    const SaveUtils::HeldWrites held;
    SaveWithLevel(EssentialsWithCreaturesOf(*level), *level);
    MMHelper::VerifiySaveLocalData(SaveData_PlayerData::GetSaveDataObject());
}

void QzSaveLoad::SaveCamp(const Shared<Level>& camp) {
    const SaveUtils::HeldWrites held;
    MMHelper::VerifiySaveLocalData(SaveData_PlayerData::GetSaveDataObject());
    if (SaveWithLevel(EssentialsWithCreaturesOf(*camp), *camp, true)) {
        ClearBringHomeData();
    }
}

// The board alone would not do: the home's creatures are stored apart from it, and so are the rewards that it has
// taken.
void QzSaveLoad::AutoSaveLevel() {
    const Shared<Level> level = Game::Instance()->CurrentLevel;
    const SaveUtils::HeldWrites held;
    const SaveObjects essentials = EssentialsWithCreaturesOf(*level);
    if (SaveWithLevel(essentials, *level) && level->Data->IsAHomeArea) {
        ClearBringHomeData();
    }
    MMHelper::VerifiySaveLocalData(essentials.At(kPlayerData).As<SaveData_PlayerData>());
}

void QzSaveLoad::SaveAsItStands() {
    const Ref<Game> game = Game::Instance();
    // Nothing of a game that has not loaded is saved.
    if (!game || !game->m_gameDataLoaded)
        return;
    const Shared<Level> level = game->CurrentLevel;
    if (game->m_currentScene == SceneID::Scene_Level && Game::GameState == GameStateID::InLevel && level &&
        level->LoadComplete && level->Data)
        AutoSaveLevel();
    else
        SaveEssentials();
}

void QzSaveLoad::SaveTogether(const std::function<void()>& change) {
    const SaveUtils::HeldWrites held;
    change();
    // An object made by the change joins the board as it starts, which would otherwise wait for a later moment of the
    // frame than this save.
    engine::UpdateLoop::StartNewcomers();
    SaveAsItStands();
}

void QzSaveLoad::SetLocked(const std::string& fileId, bool locked) {
    std::erase(s_lockedKeys, fileId);
    if (locked) {
        s_lockedKeys.push_back(fileId);
    }
}

bool QzSaveLoad::IsLocked(const std::string& fileId) {
    return engine::Contains(s_lockedKeys, fileId);
}

void QzSaveLoad::ClearAllCache() {
    for (const char* key : {kPlayerData, kTutorial, kObjectDefState, kSettings, kPurchaseHistory, kHomeStats,
                            kBringHome, kDragonBook, Activity_BattlePass, kHomeRewardList}) {
        SaveUtils::DeleteKey(key);
    }

    std::vector<std::string> reached{kFirstLevel};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const std::string id = reached[next];
        if (id != kHomeLevel) {
            SaveUtils::DeleteKey(GetLevelFileName(id));
            SaveUtils::DeleteKey(GetLevelStatsFileName(id));
        }
        if (const Shared<LevelData> row = LevelDataManager::LevelData_[id]) {
            for (const std::string& unlocked : row->UnlockIDs()) {
                engine::AddUnique(reached, unlocked);
            }
        }
    }
}

// --- Levels ---

void QzSaveLoad::SaveLevelData(const Shared<SaveData_Level>& data, const std::string& levelId) {
    if (data) {
        Save(data, GetLevelFileName(levelId));
        ForgetDroppedEventRewards(levelId);
    }
}

Shared<SaveData_Level> QzSaveLoad::LoadLevelData(const std::string& levelId) {
    return Load<SaveData_Level>(GetLevelFileName(levelId));
}

Shared<SaveData_LevelVersion> QzSaveLoad::LoadLevelVersion(const std::string& levelId) {
    auto stored = MakeShared<SaveData_LevelVersion>();
    if (const auto level = LoadLevelData(levelId)) {
        stored->version = level->m_mapVersion;
    }
    return stored;
}

void QzSaveLoad::SaveLevelStats(const Shared<SaveData_LevelStats>& data, const std::string& levelId) {
    Save(data, GetLevelStatsFileName(levelId));
}

Shared<SaveData_LevelStats> QzSaveLoad::LoadLevelStats(const std::string& levelId) {
    return Load<SaveData_LevelStats>(GetLevelStatsFileName(levelId));
}

void QzSaveLoad::SaveHomeStats(const std::string& levelId, const Shared<SaveData_HomeStats>& data) {
    Save(data, GetCampStatsFileName(levelId));
}

Shared<SaveData_HomeStats> QzSaveLoad::LoadHomeStats(const std::string& levelId) {
    return Load<SaveData_HomeStats>(GetCampStatsFileName(levelId));
}

bool QzSaveLoad::HasGameData(const std::string& levelId) {
    return SaveUtils::HasKey(levelId);
}

void QzSaveLoad::ClearGameData(const std::string& fileId) {
    SaveUtils::DeleteKey(fileId);
}

std::string QzSaveLoad::GetCampStatsFileName(const std::string& /*levelId*/) {
    return kHomeStats;
}

Shared<SaveData_BringEventLevel> QzSaveLoad::TakeBringEventLevelData(const std::string& levelId) {
    auto waiting = LoadBringEventLevelData();
    s_droppedEventRewards = {levelId, {}};
    if (waiting) {
        for (const auto& reward : waiting->m_drawnObjectsData) {
            s_droppedEventRewards.guids.push_back(reward->m_guid);
        }
    }
    return waiting;
}

// --- Single records ---

void QzSaveLoad::SavePlayerData(const Shared<SaveData_PlayerData>& data, bool /*cmdSave*/) {
    Save(data, kPlayerData);
    MMHelper::VerifiySaveLocalData(data);
}

Shared<SaveData_PlayerData> QzSaveLoad::LoadPlayerData(bool reloadData) {
    auto data = Load<SaveData_PlayerData>(kPlayerData);
    if (!reloadData) {
        MMHelper::VerifiyInitFromData(data);
    }
    return data;
}

void QzSaveLoad::LoadPurchaseHistory() {
    SaveData_PurchaseHistory history;
    LoadInto(history, kPurchaseHistory);
    history.InitPurchaseHistoryFromSaveData();
}

void QzSaveLoad::SaveMonsters(const Shared<SaveData_OwnedMonsters>& data, bool /*cmdSave*/) {
    Save(data, kOwnedMonsters);
}

Shared<SaveData_OwnedMonsters> QzSaveLoad::LoadMonsters() {
    return Load<SaveData_OwnedMonsters>(kOwnedMonsters);
}

void QzSaveLoad::SaveBringHomeData(const Shared<SaveData_BringHome>& data) {
    Save(data, kBringHome);
}

Shared<SaveData_BringHome> QzSaveLoad::LoadBringHomeData() {
    return Load<SaveData_BringHome>(kBringHome);
}

void QzSaveLoad::ClearBringHomeData() {
    SaveUtils::DeleteKey(kBringHome);
}

void QzSaveLoad::SaveBringEventLevel(const Shared<SaveData_BringEventLevel>& data) {
    Save(data, kBringEventLevel);
}

Shared<SaveData_BringEventLevel> QzSaveLoad::LoadBringEventLevelData() {
    return Load<SaveData_BringEventLevel>(kBringEventLevel);
}

void QzSaveLoad::SaveHomeRewardListData(const Shared<SaveData_HomeRewardList>& data) {
    Save(data, kHomeRewardList);
}

Shared<SaveData_HomeRewardList> QzSaveLoad::LoadHomeRewardListData() {
    return Load<SaveData_HomeRewardList>(kHomeRewardList);
}

void QzSaveLoad::ClearHomeRewardListData() {
    SaveUtils::DeleteKey(kHomeRewardList);
}

void QzSaveLoad::SaveObjectStates(const Shared<SaveData_ObjectDefState>& data, bool /*cmdSave*/) {
    Save(data, kObjectDefState);
}

Shared<SaveData_ObjectDefState> QzSaveLoad::LoadObjectStates() {
    return Load<SaveData_ObjectDefState>(kObjectDefState);
}

void QzSaveLoad::SaveSettings(const Shared<SaveData_Settings>& data) {
    Save(data, kSettings);
}

Shared<SaveData_Settings> QzSaveLoad::LoadSettings() {
    return Load<SaveData_Settings>(kSettings);
}

void QzSaveLoad::SaveTutorial(const Shared<SaveData_Tutorial>& data, bool /*cmdSave*/) {
    Save(data, kTutorial);
}

Shared<SaveData_Tutorial> QzSaveLoad::LoadTutorial() {
    return Load<SaveData_Tutorial>(kTutorial);
}

void QzSaveLoad::ClearTutorialData() {
    SaveUtils::DeleteKey(kTutorial);
}

void QzSaveLoad::SaveUserModalPlayer(const Shared<SaveData_UserModalPlayer>& data) {
    Save(data, UserModalPlayer);
}

Shared<SaveData_UserModalPlayer> QzSaveLoad::LoadUserModalPlayer() {
    return Load<SaveData_UserModalPlayer>(UserModalPlayer);
}

void QzSaveLoad::SaveChestRoomADChest(const Shared<SaveData_ChestRoom_ADChest>& data) {
    Save(data, Activity_ChestRoomADChest);
}

Shared<SaveData_ChestRoom_ADChest> QzSaveLoad::LoadChestRoomADChest() {
    return Load<SaveData_ChestRoom_ADChest>(Activity_ChestRoomADChest);
}

// --- Any record ---

void QzSaveLoad::Save(const SaveObjects& saveObjs) {
    for (const auto& [key, record] : saveObjs) {
        Save(record, key);
    }
}

void QzSaveLoad::Save(const Shared<ISyncObject>& data, const std::string& fileId) {
    if (data && !IsLocked(fileId)) {
        SaveUtils::SetString(fileId, data->ExportText());
    }
}

void QzSaveLoad::SaveAllSyncObjects(const SaveObjects& saveDatas, const std::function<void(bool)>& callback) {
    Save(saveDatas);
    callback(true);
}

// --- A level's record read over frames ---

namespace {

// Made from a tree, this many board objects, or this many cells, cost about a unit of a frame's budget.
constexpr std::size_t kObjectsImportedPerUnit = 8;
constexpr std::size_t kCellsImportedPerUnit = 10;

// The tree without the entries under these keys.
QzSyncObject Without(const QzSyncObject& tree, std::initializer_list<SyncKey> keys) {
    QzSyncObject rest;
    for (const auto& [key, value] : tree.Entries()) {
        if (std::ranges::none_of(keys, [&](const SyncKey& left) { return left.text == key; }))
            rest.SetValue(key, value);
    }
    return rest;
}

// A level's record made from its tree on a worker, or what was wrong with the tree, with the lines that the worker
// logged meanwhile, for the game's thread to write as it takes the record.
struct LevelRecordMade {
    Shared<SaveData_Level> record;
    std::optional<std::string> damage;
    std::vector<engine::LogLine> lines;
};

const SyncKey& ObjectsKey() {
    static const SyncKey key{SyncData_Level::Keys::DrawnObjects};
    return key;
}

const SyncKey& BoardKey() {
    static const SyncKey key{SyncData_Level::Keys::BoardData};
    return key;
}

const SyncKey& CellsKey() {
    static const SyncKey key{SyncData_Board::Keys::Cells};
    return key;
}

// The record, in the order of the tree, as the record's own fields read it: all but the cells and the board objects at
// once, and then those one by one.
LevelRecordMade MakeLevelRecord(const QzSyncObject& tree) {
    LevelRecordMade made;
    engine::KeepLogOnThisThread(&made.lines);
    try {
        const auto record = MakeShared<SaveData_Level>();
        record->Import(Without(tree, {ObjectsKey(), BoardKey()}));
        if (tree.ContainsKey(BoardKey())) {
            const QzSyncObject& board = tree.Child(BoardKey());
            record->m_boardData = ImportRecord<SaveData_Board>(Without(board, {CellsKey()}));
            for (const auto& [key, value] : board.Child(CellsKey()).Entries()) {
                if (const QzSyncObject* child = value.AsTree())
                    record->m_boardData->m_cellsData.push_back(ImportRecord<SaveData_Cell>(*child));
            }
        }
        for (const auto& [key, value] : tree.Child(ObjectsKey()).Entries()) {
            const QzSyncObject* child = value.AsTree();
            if (child && !child->IsEmpty())
                record->m_drawnObjectsData.push_back(ImportRecord<SaveData_DrawnObject>(*child));
        }
        made.record = record;
    } catch (const std::exception& error) {
        made.damage = error.what();
    }
    engine::KeepLogOnThisThread(nullptr);
    return made;
}

// The units of a frame's budget that the build spent on the tree's cells and board objects when it made them itself.
std::size_t UnitsOf(const QzSyncObject& tree) {
    std::size_t cells = 0;
    for (const auto& [key, value] : tree.Child(BoardKey()).Child(CellsKey()).Entries())
        cells += value.AsTree() ? 1 : 0;
    std::size_t objects = 0;
    for (const auto& [key, value] : tree.Child(ObjectsKey()).Entries()) {
        const QzSyncObject* child = value.AsTree();
        objects += child && !child->IsEmpty() ? 1 : 0;
    }
    return cells / kCellsImportedPerUnit + objects / kObjectsImportedPerUnit;
}

} // namespace

namespace {

// Every reading of a level's stored text made in this run, as long as something holds it. They are made on the game's
// thread.
std::vector<std::weak_ptr<const QzSaveLoad::LevelReading>>& HeldReadings() {
    static std::vector<std::weak_ptr<const QzSaveLoad::LevelReading>> readings;
    return readings;
}

std::map<std::string, int, std::less<>>& ReadingsMade() {
    static std::map<std::string, int, std::less<>> made;
    return made;
}

} // namespace

Shared<QzSaveLoad::LevelReading> QzSaveLoad::ReadLevelAhead(const std::string& levelId) {
    auto text = std::make_shared<const std::string>(SaveUtils::GetString(GetLevelFileName(levelId)));
    auto reading = MakeShared<LevelReading>(LevelReading{levelId, text, {}});
    std::erase_if(HeldReadings(), [](const auto& held) { return held.expired(); });
    HeldReadings().push_back(reading.Pointer());
    ++ReadingsMade()[levelId];
    reading->tree = engine::RunAside([text] {
                        std::pair<QzSyncObject, bool> tree;
                        tree.second = tree.first.ReadFromJson(*text);
                        return tree;
                    }).share();
    return reading;
}

QzSaveLoad::LevelReadings QzSaveLoad::CountLevelReadings(const std::string& levelId) {
    LevelReadings counts;
    if (const auto made = ReadingsMade().find(levelId); made != ReadingsMade().end())
        counts.made = made->second;
    for (const std::weak_ptr<const LevelReading>& held : HeldReadings()) {
        const std::shared_ptr<const LevelReading> reading = held.lock();
        counts.held += reading && reading->levelId == levelId ? 1 : 0;
    }
    return counts;
}

// The record is made as the level's build asks for it, where one made as the level was asked for, while the last
// scene went, lay among what the next scene kept and held a crowded garden's memory some 2 MB higher for good.
Task<Shared<SaveData_Level>> QzSaveLoad::LoadLevelData(std::string levelId, Shared<LevelReading> ahead,
                                                       Shared<engine::FrameBudget> budget) {
    const std::string fileId = GetLevelFileName(levelId);
    if (!ahead || ahead->levelId != levelId || !ahead->tree.valid() || *ahead->text != SaveUtils::GetString(fileId))
        ahead = ReadLevelAhead(levelId);
    if (ahead->text->empty())
        co_return nullptr;

    while (!engine::Waits::MayTake("a garden's save being read", ahead->tree))
        co_await engine::WaitFrame();
    std::future<LevelRecordMade> making;
    std::size_t units = 0;
    try {
        const auto& [tree, isObject] = engine::Waits::Get("a garden's save being read", ahead->tree);
        if (!isObject)
            ReportDamage(fileId, "it is not a JSON object");
        units = UnitsOf(tree);
        // The worker takes the tree from the reading and lets go of it once the record is made, where the reading
        // kept it until the level's load was done with the record, and a crowded garden's took the game's thread
        // 6 million instructions to free in the frame that let go of it.
        making = engine::RunAside([reading = std::exchange(ahead->tree, {})]() mutable {
            LevelRecordMade made = MakeLevelRecord(reading.get().first);
            reading = {};
            return made;
        });
    } catch (const std::exception& error) {
        ReportDamage(fileId, error.what());
        throw std::runtime_error(error.what());
    }
    // The build's later steps keep the frames that they had when its frames made the cells and the objects themselves,
    // so many of them a frame, while the worker makes them.
    for (std::size_t unit = 0; unit < units; ++unit)
        co_await budget->Spend();
    while (!engine::Waits::MayTake("a garden's save being made into its record", making))
        co_await budget->NextFrame();
    LevelRecordMade made = engine::Waits::Get("a garden's save being made into its record", making);
    for (const auto& [level, line] : made.lines)
        Log::Write(level, line);
    if (made.damage) {
        ReportDamage(fileId, *made.damage);
        throw std::runtime_error(*made.damage);
    }
    co_return made.record;
}

// --- A level's goals alone ---

Shared<QzSaveLoad::GoalsReading> QzSaveLoad::ReadLevelGoalsAhead(const std::string& levelId) {
    auto text = std::make_shared<const std::string>(SaveUtils::GetString(GetLevelFileName(levelId)));
    auto reading = MakeShared<GoalsReading>(GoalsReading{levelId, text, {}});
    reading->goals = engine::RunAside([text] {
                         std::pair<QzSyncObject, bool> goals;
                         if (text->empty())
                             return goals;
                         QzSyncObject tree;
                         goals.second = tree.ReadFromJson(*text);
                         const SyncKey goalsKey{SyncData_Level::Keys::Goals};
                         if (const SyncValue* found = tree.Find(goalsKey))
                             goals.first.SetValue(goalsKey, *found);
                         return goals;
                     }).share();
    return reading;
}

Shared<SaveData_Level> QzSaveLoad::LoadLevelGoals(const std::string& levelId, const Shared<GoalsReading>& ahead) {
    const std::string fileId = GetLevelFileName(levelId);
    Shared<GoalsReading> reading = ahead;
    if (!reading || reading->levelId != levelId || *reading->text != SaveUtils::GetString(fileId))
        reading = ReadLevelGoalsAhead(levelId);
    if (reading->text->empty())
        return nullptr;
    auto record = MakeShared<SaveData_Level>();
    try {
        const auto& [goals, isObject] = engine::Waits::Get("a garden's goals being read", reading->goals);
        if (!isObject)
            ReportDamage(fileId, "it is not a JSON object");
        record->Import(goals);
    } catch (const std::exception& error) {
        ReportDamage(fileId, error.what());
        throw;
    }
    return record;
}

bool QzSaveLoad::LoadInto(ISyncObject& record, const std::string& fileId) try {
    const std::string text = SaveUtils::GetString(fileId);
    if (text.empty()) {
        return false;
    }
    QzSyncObject tree;
    if (!tree.ReadFromJson(text)) {
        ReportDamage(fileId, "it is not a JSON object");
    }
    record.Import(tree);
    return true;
} catch (const std::exception& error) {
    ReportDamage(fileId, error.what());
    throw;
}

// --- For the cloud backup ---

bool QzSaveLoad::AddRecordRow(RecordRow row) {
    return Registry<RecordRow>::Add(row);
}

const engine::OrderedMap<std::string, QzSaveLoad::RecordType>& QzSaveLoad::DataTypes() {
    static const engine::OrderedMap<std::string, RecordType> dataTypes = [] {
        std::vector<std::pair<std::string, RecordType>> types{
            {kPlayerData, Make<SaveData_PlayerData>},
            {kOwnedMonsters, Make<SaveData_OwnedMonsters>},
            {kTutorial, Make<SaveData_Tutorial>},
            {kObjectDefState, Make<SaveData_ObjectDefState>},
            {kSettings, Make<SaveData_Settings>},
            {kPurchaseHistory, Make<SaveData_PurchaseHistory>},
            {kHomeStats, Make<SaveData_HomeStats>},
            {kBringHome, Make<SaveData_BringHome>},
            {kHomeRewardList, Make<SaveData_HomeRewardList>},
            {UserModalPlayer, Make<SaveData_UserModalPlayer>},
            {Activity_SignInReward, Make<SaveData_LoginReward>},
            {Activity_ADShop, Make<SaveData_ADShop>},
            {Activity_ChestRoomADChest, Make<SaveData_ChestRoom_ADChest>},
            {GetLevelFileName(kHomeLevel), Make<SaveData_Level>},
            {GetLevelStatsFileName(kHomeLevel), Make<SaveData_LevelStats>},
        };
        // The features' records, each at its place: rows come in the order of their places.
        for (const RecordRow& row : Registry<RecordRow>::All()) {
            const auto at = std::min(static_cast<std::size_t>(row.place), types.size());
            types.insert(types.begin() + static_cast<std::ptrdiff_t>(at), {row.key, row.make});
        }
        engine::OrderedMap<std::string, RecordType> ordered;
        for (const auto& [key, make] : types)
            ordered.Add(key, make);
        return ordered;
    }();
    return dataTypes;
}

Shared<ISyncObject> QzSaveLoad::LoadFromString(RecordType type, const std::string& fileId, const std::string& json) {
    return MakeRecord(type, ReadTree(fileId, json));
}

std::optional<QzSyncObject> QzSaveLoad::ReadTree(const std::string& fileId, const std::string& json) {
    if (json.empty()) {
        return std::nullopt;
    }
    QzSyncObject tree;
    if (!tree.ReadFromJson(json)) {
        throw std::invalid_argument("The record '" + fileId + "' is not a JSON object");
    }
    return tree;
}

Shared<ISyncObject> QzSaveLoad::MakeRecord(RecordType type, const std::optional<QzSyncObject>& tree) {
    if (!tree) {
        return nullptr;
    }
    Shared<ISyncObject> record = type();
    record->Import(*tree);
    return record;
}

std::string QzSaveLoad::BuildSaveData(Json& object, const std::vector<std::string>& fields) {
    for (const std::string& key : fields) {
        object.Set(key, SaveUtils::GetString(key));
    }
    return object.Dump(2);
}
