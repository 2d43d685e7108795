#pragma once

#include "match3/model/config/seed_config.h"

struct Match3Reward;

namespace match3 {

// The record of one level, which GameConfig keeps for the whole run. Play never changes it: models take copies.
struct LevelConfig {
    int id = 0;
    int moves = 0;
    std::string DiffConf; // Which seeds are played; see LevelDiffInfo.
    std::vector<int> starScores;
    std::vector<int> starLevel;
    std::vector<TargetConfig> targets;
    std::vector<StartPropType> items;
    std::vector<PropsType> propInLvList; // The boosters offered in the level.
    std::vector<StartPropType> startPropList;
    bool isShowDirection = false;
    bool keepBombsToNextBoard = true;
    // Absent until the seed file is loaded (GameConfig::LoadSeeds), unless the level list carries them.
    std::optional<std::vector<SeedConfig>> seeds{std::in_place};
    // Not in the file: set when the level is opened.
    Shared<Match3Reward> match3Reward;

    LevelConfig() = default;
    explicit LevelConfig(const Json& json);

    // Null removes the seeds. A malformed list throws ConfigError and changes nothing.
    void SetSeeds(const Json& list);
    // The records of a list of seeds, none for null. Throws ConfigError.
    static std::optional<std::vector<SeedConfig>> SeedsOf(const Json& list);
    // The first seed with that id, or null.
    const SeedConfig* GetSeedConfigById(int seedId) const;
    // The text of an entry of the level list or, with the seeds, of a seed file.
    std::string GetJsonData(bool isWriteSeeds) const;
};

} // namespace match3
