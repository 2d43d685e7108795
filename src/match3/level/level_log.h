#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/values/json.h"

namespace match3 {

class LevelModel;

enum class LevelLogResult { Failed, Succ, QuitLevel, QuitApp, QuitLevelWithoutSwap };

// The record of one attempt at a level. The controller and the engine add to it while the level runs.
struct LevelLog {
    int level = 0;
    int seedId = 0;
    int initMoves = 0;
    int currMoves = 0;
    int shuffleCount = 0;
    int addFiveStep = 0; // Purchases of extra moves.
    int failedOperation = 0;
    int bombCreated = 0;
    int bombExplode = 0;
    int bombRound = 0;                    // Rounds in which a bomb went off.
    std::array<int, 10> continuousElim{}; // Rounds by their number of cascades; the last entry takes 9 and more.
    int numProps = 0;
    engine::OrderedMap<std::string, int> usedProps;

    // The summary
    LevelLogResult result = LevelLogResult::Failed;
    std::string targetInfo; // "type.reached.required" for each goal, joined by ";".
    int moveStepLeft = 0;
    int challengeCount = 0;
    int coinObtained = 0;
    int64_t timePassed = 0; // Seconds

    void CountRound(int cascades, bool anyBombExploded);
    // No event counts the bombs that a level makes.
    void AddOneBombForEventC() {}
    // Fills in the summary when the attempt ends.
    void Summarize(const LevelModel& played, LevelLogResult outcome, int playCount, int coins, int64_t seconds);

    engine::Json SerializeToJson() const;
    // A missing member keeps its value.
    void DeserializeToJson(const engine::Json& json);
};

} // namespace match3
