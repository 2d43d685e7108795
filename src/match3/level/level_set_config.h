#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "match3/model/types.h"

namespace match3 {

// The settings that hold for all levels, from the sheet "LevelSetConf".
class LevelSetConfig : public engine::Tracked {
public:
    static constexpr int kDefaultMaxOpenedLevel = 60;

    static LevelSetConfig& Current();

    int MaxOpenedLevel = kDefaultMaxOpenedLevel; // Main levels above it are not loaded.
    bool IsColorBombTirggerByBomb = false;       // Whether other bombs set a colour bomb off.
    int PassLevelReward = 0;
    bool OpenTutor = true;

    // Resets, then loads and applies the sheet. Fails with ConfigError when it is missing or malformed.
    Task<> Init();
    void Reset();
    void InitValue(const std::string& key, const engine::Json& value);

    // Ranks the bombs that are left when a level is won; the highest goes off first.
    int GetBombReward(BombType bombType) const;

private:
    std::vector<int> m_bombRewardList;
};

// The progress icon of each level, from the sheet "LevelSupply".
class LevelSupplyConfig : public engine::Tracked {
public:
    static LevelSupplyConfig& Current();

    Task<> Init();
    // From 2 to 10.
    int GetProgressID(int levelID) const;

private:
    void ReadRow(const engine::Json& row);

    std::map<int, int> m_progressIconIds;
    std::vector<int> m_loopOrder; // For the levels without a row.
};

} // namespace match3
