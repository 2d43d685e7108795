#pragma once

namespace match3 {

enum class ShuffleType { Normal, ContainCellsUnderCurtains };

// What has happened in the round that is running: the stretch of play from a move until the board is at rest.
struct RoundInfo {
    int step = 0; // Rounds started in this level.
    int collapseTimes = 0;
    int jammingTimeAutoBombTimes = 0;
    ShuffleType shuffleType = ShuffleType::Normal;

    bool isSwapDoneThisRound = false;
    bool isUsedPropThisRound = false;
    bool isAnyBombExploded = false;
    bool isCottonEliminated = false;
    bool isCameraMoved = false;

    // Mechanics that act once in a round
    bool isAlternaterChanged = false;
    bool isBubbleMoved = false;
    bool isClimberGenerated = false;
    bool isClimberMoved = false;
    bool isClockChecked = false;
    bool isConveyorMoved = false;
    bool isCottonSprawled = false;
    bool isCuckooClockCountDown = false;
    bool isCurtainSwitched = false;
    bool isDyeRugsTakEffect = false;
    bool isFlyMobActioned = false;
    bool isHoneyJarCreate = false;
    bool isLittleMushroomGrowuped = false;
    bool isPirateAttack = false;
    bool isTelephoneRinged = false;
    bool isTriggerBubble = false;
    bool isTriggerJam = false;
    bool isTriggerOutBubble = false;
    bool isTriggerPopcorn = false;

    void Start() { ++step; }
    void End() { *this = {.step = step}; }
};

} // namespace match3
