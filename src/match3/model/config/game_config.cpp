#include "match3/model/config/game_config.h"

#include "core/formats/custom_json.h"
#include "engine/assets/assets.h"
#include "engine/system/preferences.h"
#include "match3/level/level_config.h"
#include "match3/level/level_set_config.h"
#include "match3/model/config/common_config.h"
#include "match3/model/config/config_reader.h"

namespace match3 {
namespace {

constexpr int kLastMainLevelId = 100000;
constexpr int kLastBonusLevelId = 110000;
// Stand-in levels come from beyond the opening ones, where the list is that long.
constexpr int kFirstStandInIndex = 100;

constexpr const char* kUseCheatServerKey = "GameConfigUseCheatServer";
// Reading a file longer than this and making its JSON take a frame each, as each then costs about a millisecond.
constexpr size_t kReadInOneFrameUpTo = 4096;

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
    const engine::AssetHandle handle = engine::Assets::LoadAsync<engine::TextAsset>("match3_configs/" + name + ".json");
    co_await handle.Completion();
    const Shared<engine::TextAsset> asset = handle.Result<engine::TextAsset>();
    handle.Release();
    try {
        const CustomJSONObject root = asset ? CustomJSON::Deserialize(asset->text) : CustomJSONObject();
        if (asset && asset->text.size() > kReadInOneFrameUpTo)
            co_await engine::WaitFrame();
        if (root.IsDict() || root.IsList())
            co_return CustomJSON::ToJson(root);
        co_return root ? Json::Parse(root.ToString()) : Json();
    } catch (const std::exception&) {
        co_return Json();
    }
}

Task<bool> GameConfig::LoadSeeds(Shared<LevelConfig> level, int requestedId) {
    std::string name = "levels";
    Json file;
    for (const int id : {requestedId, level->id}) {
        if (!level->seeds && file.IsNull()) {
            name = fmt::format("seeds_{}", id);
            file = co_await GetConfig(name);
        }
    }
    try {
        if (!level->seeds) {
            level->SetSeeds(file["seeds"]);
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

Shared<LevelConfig> GameConfig::GetLevel(int levelId) const {
    if (const auto level = m_levels.Get(levelId, m_sideLevels.Get(levelId))) {
        return level;
    }
    for (const Shared<LevelConfig>& level : std::views::reverse(m_bonusLevels)) {
        if (level->id == levelId) {
            return level;
        }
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
