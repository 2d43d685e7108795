#pragma once

// What the player has done in the level being played.
struct LevelStats {
    void Reset() { *this = {}; }

    int mergeCount = 0;
    int movesCount = 0;
    int orderCount = 0; // creatures sent to work
    int comboCount = 0; // merges in a chain reaction
    int coinsEarned = 0;
    int gemsEarned = 0;
    int stonesEarned = 0;
    int lifeEarned = 0;
    int noOfTilesHealedByMerge = 0;
    int noOfTilesHealedByHearts = 0;
    int noOfTilesHealedByBoosts = 0;
    int noOfTilesHealedByAutomaticallyAtEnd = 0;
    bool allTilesHealed = false;
};

class LevelUtils {
public:
    // The game resets it at every change of scene.
    static LevelStats& Stats() { return levelStats; }

private:
    static inline LevelStats levelStats;
};
