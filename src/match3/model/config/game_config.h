#pragma once

#include <string>
#include <vector>

#include "engine/values/json.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/types.h"
#include "platform/common/singleton.h"

namespace match3 {

struct LevelConfig;

// The match-3 mode's configuration: it loads the files under "match3_configs/", keeps the level records for the rest
// of the run, and carries the mode's tuning. The mode stays closed until IsLoadConfigSuccess is true.
class GameConfig : public Qelm::Singleton<GameConfig>, public GameTuning {
public:
    using LevelMap = engine::OrderedMap<int, Shared<LevelConfig>>;

    // The rules in force
    inline static bool MATCH_FOURSQUARE = true; // A 2 x 2 square is a match.
    inline static bool MATCH_DYE_BOMB = false;
    inline static int HOP_TYPE = 0; // The rule set of special pieces.
    inline static bool UsePlaneReplaceSquareBomb = true;
    inline static float DIR_INTERVAL = 20; // Seconds between two showings of the direction guide.
    inline static float HINT_INTERVAL = 5; // Seconds before a hint; the level-set sheet may change it.

    static int GetMaxHP(AdditionType type);
    static int GetMaxHP(ObstacleType type);
    static int GetMaxHP(ElementType type, int subType);
    // How many cells an element picks when it triggers.
    static int GetSpawnNumber(ElementType type);
    // The view template that several kinds of element share.
    static std::string GetSpineElementResName() { return "Level/Elements/SpineElements"; }

    // Loading

    bool IsLoadConfigSuccess = false;
    Event<> LoadComplete;

    // Loads the settings and the level list, once. A load that fails is not tried again.
    Task<> Load();
    // The tree of "match3_configs/<name>.json"; null when it is missing or does not parse.
    static Task<engine::Json> GetConfig(std::string name);
    // Attaches the level's seeds unless it has them: from the seed file of `requestedId`, or else from its own.
    // False, with the file's name in the log, when the level is left without a seed.
    // A second call for the same level and file while one is under way joins it.
    static Task<bool> LoadSeeds(Shared<LevelConfig> level, int requestedId);
    // Starts reading the seed file of a level on another thread, from where the game first knows that the level
    // comes, for LoadSeeds to take. The latest level asked for is kept; asking again for it does nothing, nor asking
    // for one whose seeds are kept already.
    static void ReadSeedsAhead(int levelId);
    // Replaces the levels by those of a level list. Throws ConfigError.
    void ParseLevels(const engine::Json& root);
    // For tools: adds or replaces a main level, without putting it in the order of play.
    void SetLevel(const Shared<LevelConfig>& level);

    // Levels

    std::vector<int> LevelIdList; // The main levels, ascending.

    // A random main level stands in for an id that no list holds. Empty before the load.
    Shared<LevelConfig> GetLevel(int levelId) const;
    const LevelMap& GetLevelMap() const { return m_levels; }
    const LevelMap& GetSideLevelMap() const { return m_sideLevels; }
    const std::vector<Shared<LevelConfig>>& GetBonusLevelList() const { return m_bonusLevels; }
    int GetAllTypeOfLevelsCount() const;

    // The device and the build

    static bool SupportASTCFormat();
    static bool IsLowMemoryDevice();
    static std::string CurrABPolicy() { return IsLowMemoryDevice() ? "small" : "big"; }
    static std::string FormateString(std::string_view value);
    static std::string Platform() { return "Android"; }
    static bool UseCheatServer();
    static void SetUseCheatServer(bool use);
    static std::string ServerAssetsUrl();

private:
    void AddLevel(const Shared<LevelConfig>& level);
    // The level of that id in the lists, without a stand-in.
    Shared<LevelConfig> Listed(int levelId) const;

    bool m_loadStarted = false;
    LevelMap m_levels;
    LevelMap m_sideLevels;
    std::vector<Shared<LevelConfig>> m_bonusLevels;
};

} // namespace match3
