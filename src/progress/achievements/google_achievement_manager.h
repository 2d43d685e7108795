#pragma once

#include "engine/prelude.h"

// Reports to the host's achievements and leaderboard.
class GoogleAchievementManager {
public:
    static void UpdateGoogleAchievement_Monster(int count);
    static void UpdateGoogleAchievement_Star(int totalStars);
    static void UpdateGoogleRank(int value);
    static void UpdateGoogleAchievement_Power(int value);
    static void UpdateGoogleAchievement_Wonder(const std::string& prefabName);
    static void UpdateGoogleAchievement_Level(int level);

    // Reads the table of achievements and starts to follow the game.
    static void Info();
};
