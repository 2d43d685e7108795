#include "match3/model/config/game_config.h"

#include "core/formats/custom_json.h"
#include "engine/assets/assets.h"
#include "engine/async/aside.h"
#include "engine/async/wait.h"
#include "engine/async/waits.h"
#include "engine/system/preferences.h"
#include "match3/level/level_config.h"
#include "match3/level/level_set_config.h"
#include "match3/model/config/common_config.h"
#include "match3/model/config/config_reader.h"

#include <future>
#include <map>
#include <memory>
#include <optional>

namespace match3 {
namespace {

constexpr int kLastMainLevelId = 100000;
constexpr int kLastBonusLevelId = 110000;
// Stand-in levels come from beyond the opening ones, where the list is that long.
constexpr int kFirstStandInIndex = 100;

constexpr const char* kUseCheatServerKey = "GameConfigUseCheatServer";
// Reading a file longer than this and making its JSON take a frame each, as each then costs about a millisecond.
constexpr size_t kReadInOneFrameUpTo = 4096;

std::string AddressOf(std::string_view name) {
    return fmt::format("match3_configs/{}.json", name);
}

std::string SeedFileName(int levelId) {
    return fmt::format("seeds_{}", levelId);
}

// The tree of a configuration file's text; null when it does not parse.
Json TreeOf(const std::string& text) {
    try {
        const CustomJSONObject root = CustomJSON::Deserialize(text);
        if (root.IsDict() || root.IsList())
            return CustomJSON::ToJson(root);
        return root ? Json::Parse(root.ToString()) : Json();
    } catch (const std::exception&) {
        return Json();
    }
}

// A level's seed file made into records: whether it was there and parsed, and its seeds, none where it holds no list;
// and whether its text was long enough for its load to take a second frame. The seeds are held by pointer, since each
// task that hands the file on keeps a copy of its result: copying a large level's seeds cost half a million
// instructions a time in the frame that builds its board. The level takes them over (TakeSeeds).
struct SeedFile {
    bool read = false;
    std::shared_ptr<std::vector<SeedConfig>> seeds;
    bool isLong = false;
};

// Throws ConfigError for a malformed list.
SeedFile RecordsOf(const Json& file, bool isLong) {
    if (file.IsNull())
        return {.isLong = isLong};
    std::optional<std::vector<SeedConfig>> seeds = LevelConfig::SeedsOf(file["seeds"]);
    return {.read = true,
            .seeds = seeds ? std::make_shared<std::vector<SeedConfig>>(std::move(*seeds)) : nullptr,
            .isLong = isLong};
}

// Moves the file's seeds into the level, leaving none in the copies of the file that the tasks still hold.
void TakeSeeds(LevelConfig& level, const SeedFile& file) {
    if (file.seeds)
        level.seeds = std::move(*file.seeds);
    else
        level.seeds.reset();
}

// The seed file of the level that the game knows comes next, read on another thread, and the level's id.
struct SeedsAhead {
    int levelId = 0;
    std::future<SeedFile> file;
};
std::optional<SeedsAhead> seedsAhead;
constexpr const char* kSeedsBeingRead = "a match-3 level's seeds being read";

// The loads of seeds under way, by level and file, which a second asker joins: the level's set-up and its pools ask
// in the same frame.
std::map<std::pair<const LevelConfig*, int>, Task<bool>> seedLoads;

// The seed file of a level: the one read ahead for it, taken in the frame that the file's load would end in, so that
// the level comes in the same frames either way; or else one loaded now, as it is also where it is read ahead but not
// done yet and late results are not waited for. Throws ConfigError for a malformed list.
Task<SeedFile> LoadSeedFile(int levelId) {
    if (seedsAhead && seedsAhead->levelId == levelId) {
        co_await engine::WaitFrame();
        if (seedsAhead && seedsAhead->levelId == levelId && engine::Waits::MayTake(kSeedsBeingRead, seedsAhead->file)) {
            std::future<SeedFile> ahead = std::move(std::exchange(seedsAhead, std::nullopt)->file);
            SeedFile file = engine::Waits::Get(kSeedsBeingRead, ahead);
            if (file.isLong)
                co_await engine::WaitFrame();
            co_return file;
        }
        const auto asset = engine::Assets::Get<engine::TextAsset>(AddressOf(SeedFileName(levelId)));
        co_return asset ? RecordsOf(TreeOf(asset->text), false) : SeedFile();
    }
    co_return RecordsOf(co_await GameConfig::GetConfig(SeedFileName(levelId)), false);
}

// Attaches the level's seeds, as GameConfig::LoadSeeds says.
Task<bool> LoadSeedsNow(Shared<LevelConfig> level, int requestedId) {
    std::string name = "levels";
    try {
        for (const int id : {requestedId, level->id}) {
            if (level->seeds)
                break;
            name = SeedFileName(id);
            SeedFile file = co_await LoadSeedFile(id);
            // Another load may have given the level its seeds meanwhile; a file without a list is not passed over.
            if (file.read && !level->seeds) {
                TakeSeeds(*level, file);
                break;
            }
        }
        if (!level->seeds || level->seeds->empty()) {
            throw ConfigError("the file is missing or unreadable, or holds no seed");
        }
    } catch (const ConfigError& error) {
        Log::Error("Match-3 level {} cannot be opened. {}: {}", level->id, name, error.what());
        co_return false;
    }
    co_return true;
}

} // namespace

int GameConfig::GetMaxHP(AdditionType type) {
    switch (type) {
    case AdditionType::IceLayer: return 2;
    case AdditionType::Cloud:
    case AdditionType::Tiles: return 3;
    default: return 1;
    }
}

int GameConfig::GetMaxHP(ObstacleType type) {
    switch (type) {
    case ObstacleType::Pretzel:
    case ObstacleType::IceBlock: return 2;
    case ObstacleType::Container: return 3;
    case ObstacleType::Chain: return 99;
    default: return 1;
    }
}

int GameConfig::GetMaxHP(ElementType type, int subType) {
    using enum ElementType;
    static const std::unordered_map<ElementType, int> kMaxHp = {
        {Waffle, 6},      {JamJar, 3}, {PopcornBucket, 3}, {BubbleNozzle, 3}, {Button, 4},   {Treasure, 5},
        {AntiqueBox, 5},  {Stone, 2},  {MiceBox, 4},       {Umbrella, 7},     {Table, 8},    {Lamp, 2},
        {CuckooClock, 2}, {Door, 5},   {Statue, 3},        {Lawnmower, 999},  {FireWork, 3}, {FlyMob, 2},
    };
    if (type == Bomb && subType == ToInt(BombType::Plane)) {
        return 8;
    }
    return kMaxHp.contains(type) ? kMaxHp.at(type) : 1;
}

int GameConfig::GetSpawnNumber(ElementType type) {
    switch (type) {
    case ElementType::HoneyJar: return HONEYJAR_HONEY_COUNT;
    case ElementType::JamJar: return 1;
    case ElementType::PopcornBucket:
    case ElementType::BubbleNozzle: return 3;
    default: return 0;
    }
}

Task<> GameConfig::Load() {
    if (std::exchange(m_loadStarted, true)) {
        co_return;
    }
    IsLoadConfigSuccess = false;
    co_await CommonConfig::Init();
    co_await LevelSetConfig::Current().Init();
    const Json levels = co_await GetConfig("levels");
    // Their records are made in a frame of their own, after the two that read the file.
    co_await engine::WaitFrame();
    ReadingFrom("levels", [&] { ParseLevels(levels); });
    IsLoadConfigSuccess = true;
    LoadComplete.Raise();
}

Task<Json> GameConfig::GetConfig(std::string name) {
    const engine::AssetHandle handle = engine::Assets::LoadAsync<engine::TextAsset>(AddressOf(name));
    co_await handle.Completion();
    const Shared<engine::TextAsset> asset = handle.Result<engine::TextAsset>();
    handle.Release();
    if (!asset)
        co_return Json();
    Json tree = TreeOf(asset->text);
    if (asset->text.size() > kReadInOneFrameUpTo)
        co_await engine::WaitFrame();
    co_return tree;
}

void GameConfig::ReadSeedsAhead(int levelId) {
    if (seedsAhead && seedsAhead->levelId == levelId)
        return;
    // A level whose seeds are kept from an earlier attempt needs none.
    if (const auto config = Instance(); config && config->Listed(levelId) && config->Listed(levelId)->seeds)
        return;
    if (seedsAhead)
        engine::Waits::Await(kSeedsBeingRead, seedsAhead->file);
    seedsAhead = SeedsAhead{levelId, engine::RunAside([address = AddressOf(SeedFileName(levelId))] {
                                const auto asset = engine::Assets::Get<engine::TextAsset>(address);
                                return asset ? RecordsOf(TreeOf(asset->text), asset->text.size() > kReadInOneFrameUpTo)
                                             : SeedFile();
                            })};
}

Task<bool> GameConfig::LoadSeeds(Shared<LevelConfig> level, int requestedId) {
    const std::pair key{level.Get(), requestedId};
    // A later asker waits on its own copy of the load, whose first asker takes it out of the list as it resumes, which
    // may be before this one reads its result.
    if (const auto load = seedLoads.find(key); load != seedLoads.end()) {
        const Task<bool> shared = load->second;
        co_return co_await shared;
    }
    const Task<bool> load = LoadSeedsNow(level, requestedId);
    if (load.IsDone())
        co_return load.Result();
    seedLoads.emplace(key, load);
    const bool loaded = co_await load;
    seedLoads.erase(key);
    co_return loaded;
}

void GameConfig::ParseLevels(const Json& root) {
    m_levels.Clear();
    m_sideLevels.Clear();
    m_bonusLevels.clear();
    for (const Json& record : ListOf(ConfigReader(root).Required("levels"))) {
        ReadingFrom("level " + record.GetString("id", "without id"),
                    [&] { AddLevel(MakeShared<LevelConfig>(record)); });
    }
    LevelIdList = m_levels.Keys();
    std::ranges::sort(LevelIdList);
}

void GameConfig::AddLevel(const Shared<LevelConfig>& level) {
    const bool isSide = level->id > kLastBonusLevelId;
    if (!isSide && level->id > kLastMainLevelId) {
        m_bonusLevels.push_back(level);
    } else if (isSide || level->id <= LevelSetConfig::Current().MaxOpenedLevel) {
        if (!(isSide ? m_sideLevels : m_levels).TryAdd(level->id, level)) {
            throw ConfigError("the id is given twice");
        }
    }
}

void GameConfig::SetLevel(const Shared<LevelConfig>& level) {
    m_levels.Set(level->id, level);
}

Shared<LevelConfig> GameConfig::Listed(int levelId) const {
    if (const auto level = m_levels.Get(levelId, m_sideLevels.Get(levelId))) {
        return level;
    }
    for (const Shared<LevelConfig>& level : std::views::reverse(m_bonusLevels)) {
        if (level->id == levelId) {
            return level;
        }
    }
    return nullptr;
}

Shared<LevelConfig> GameConfig::GetLevel(int levelId) const {
    if (const auto level = Listed(levelId)) {
        return level;
    }
    if (m_levels.IsEmpty()) {
        return nullptr;
    }
    const int first = m_levels.Count() > kFirstStandInIndex ? kFirstStandInIndex : 0;
    return std::next(m_levels.begin(), engine::Random::Range(first, m_levels.Count()))->second;
}

int GameConfig::GetAllTypeOfLevelsCount() const {
    return m_levels.Count() + m_sideLevels.Count() + engine::CountOf(m_bonusLevels);
}

// The renderer takes no compressed textures, and a desktop is never short of the 512 MB that count as little.
bool GameConfig::SupportASTCFormat() {
    return false;
}

bool GameConfig::IsLowMemoryDevice() {
    return false;
}

std::string GameConfig::FormateString(std::string_view value) {
    return engine::TrimStart(value);
}

bool GameConfig::UseCheatServer() {
    return engine::Preferences::GetInt(kUseCheatServerKey) == 1;
}

void GameConfig::SetUseCheatServer(bool use) {
    engine::Preferences::SetInt(kUseCheatServerKey, use ? 1 : 0);
}

std::string GameConfig::ServerAssetsUrl() {
    return (UseCheatServer() ? "/test/" : "/production/") + Platform() + "/";
}

} // namespace match3
