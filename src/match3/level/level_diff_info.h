#pragma once

#include <map>
#include <string>
#include <vector>

namespace match3 {

// Chooses among a level's seeds. A difficulty text such as "3:1,2;6:3,4;5,6" plays the seeds 1 and 2 for a difficulty
// factor below 3, 3 and 4 below 6, and 5 and 6 otherwise.
class LevelDiffInfo {
public:
    // Throws ConfigError for a malformed text.
    explicit LevelDiffInfo(const std::string& conf);

    void UpdateCurrSegment(int diffFactor);
    // The next seed of the current segment: all of them in a random order, then again. 0 for an empty text.
    int NextSeed();

private:
    std::vector<int> m_thresholds;
    std::vector<std::vector<int>> m_segmentSeeds;
    int m_currSegment = -1;
    int m_currSeed = -1;
};

// Remembers how far each level has come through its seeds in this run.
class DiffController {
public:
    int debugSeed = -1; // From 0 up, it is played whatever the level says.

    int GetLevelSeed(int level, int diffFactor, const std::string& diffConf);

private:
    std::map<int, LevelDiffInfo> m_lvDiffInfos;
};

} // namespace match3
