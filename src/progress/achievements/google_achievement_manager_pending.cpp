/*
 * Gives Info, UpdateGoogleRank and the Star, Monster, Power, Wonder and Level reports a body that
 * passes the label "progress: achievements" to engine::Pending. The reported values are left
 * unnamed because nothing here reads them, and no field of the manager is changed.
 */
#include "progress/achievements/google_achievement_manager.h"

#include "engine/core/pending.h"

void GoogleAchievementManager::UpdateGoogleAchievement_Monster(int) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::UpdateGoogleAchievement_Star(int) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::UpdateGoogleRank(int) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::UpdateGoogleAchievement_Power(int) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::UpdateGoogleAchievement_Wonder(const std::string&) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::UpdateGoogleAchievement_Level(int) {
    engine::Pending("progress: achievements");
}

void GoogleAchievementManager::Info() {
    engine::Pending("progress: achievements");
}
