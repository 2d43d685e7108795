/*
 * Loads two config sheets into singletons that the rest of the game can query. Each Init awaits
 * its JSON and passes the entries one by one to a reader method, so the getters give real values
 * only after that task has finished. Before then, and for ids without an entry, they answer with
 * fallbacks.
 */
#include "match3/level/level_set_config.h"

#include "match3/model/config/config_reader.h"
#include "match3/model/config/game_config.h"

namespace match3 {

LevelSetConfig& LevelSetConfig::Current() {
    return SingletonClass<LevelSetConfig>::Instance();
}

Task<> LevelSetConfig::Init() {
    Reset();
    const Json root = co_await GameConfig::GetConfig("LevelSetConf");
    ReadSheet("LevelSetConf", root, [this](const std::string& key, const Json& entry) {
        InitValue(key, ConfigReader(entry).Required("Value"));
    });
}

void LevelSetConfig::Reset() {
    m_bombRewardList.clear();
    OpenTutor = true;
    MaxOpenedLevel = kDefaultMaxOpenedLevel;
}

void LevelSetConfig::InitValue(const std::string& key, const Json& value) {
    if (key == "PassLevelReward") {
        ReadValue(value, PassLevelReward);
    } else if (key == "BombReward") {
        // Appends to the list, which is why Reset has to clear it before a new load.
        engine::AddRange(m_bombRewardList, ValueOf<std::vector<int>>(value));
    } else if (key == "hintInterval") {
        GameConfig::HINT_INTERVAL = static_cast<float>(ValueOf<int>(value));
    } else if (key == "OpenTutor") {
        OpenTutor = ValueOf<int>(value) != 0;
    } else if (key == "maxOpenedLevel") {
        ReadValue(value, MaxOpenedLevel);
    } else if (key == "IsColorBombTirggerByBomb") {
        IsColorBombTirggerByBomb = ValueOf<int>(value) != 0;
    }
}

int LevelSetConfig::GetBombReward(BombType bombType) const {
    static const std::map<BombType, std::size_t> kEntries = {{BombType::Color, 0},
                                                             {BombType::BigBomb, 1},
                                                             {BombType::Horizontal, 2},
                                                             {BombType::Vertical, 2},
                                                             {BombType::Square, 3}};
    const auto entry = kEntries.find(bombType);
    // Both line bombs share entry 2. With only three rewards configured, Square asks for entry 3
    // and gets 0.
    return entry != kEntries.end() && entry->second < m_bombRewardList.size() ? m_bombRewardList[entry->second] : 0;
}

LevelSupplyConfig& LevelSupplyConfig::Current() {
    return SingletonClass<LevelSupplyConfig>::Instance();
}

Task<> LevelSupplyConfig::Init() {
    const Json root = co_await GameConfig::GetConfig("LevelSupply");
    // Cleared only after the wait, so the old rows remain usable while a new sheet loads.
    m_progressIconIds.clear();
    m_loopOrder.clear();
    ReadSheet("LevelSupply", root, [this](const std::string&, const Json& row) { ReadRow(row); });
}

void LevelSupplyConfig::ReadRow(const Json& row) {
    const ConfigReader in(row);
    std::optional<int> levelId;
    in.Optional("LevelId", levelId);
    std::vector<int> icons;
    in.OptionalNumbers("ProgressIconId", icons);
    // Level 0 holds the repeating order for levels without their own row. An absent id is not
    // equal to 0 and fails the next test too, so such a row is skipped.
    if (levelId == 0) {
        engine::AddRange(m_loopOrder, icons);
    } else if (levelId) {
        m_progressIconIds[*levelId] = icons.empty() ? 1 : icons.front();
    }
}

int LevelSupplyConfig::GetProgressID(int levelID) const {
    constexpr int kFallbackIcon = 6;
    int icon = kFallbackIcon;
    if (const auto row = m_progressIconIds.find(levelID); row != m_progressIconIds.end()) {
        icon = row->second;
    } else if (!m_loopOrder.empty() && levelID > 0) {
        // With the order 3, 5, 8, level 5 gives (5 - 1) % 3 = 1 and so icon 5.
        icon = m_loopOrder[(levelID - 1) % m_loopOrder.size()];
    }
    // Icons outside 2 to 10 become 6, including the 1 that ReadRow stores for a row without icons.
    return icon >= 2 && icon <= 10 ? icon : kFallbackIcon;
}

} // namespace match3
