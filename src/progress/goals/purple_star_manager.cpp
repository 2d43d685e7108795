/*
 * Draws at random against a chance set by a test group and the level's energy cost. The gate on
 * level, purchases and area comes first, so the level is never null when its cost is read.
 */
#include "progress/goals/purple_star_manager.h"

#include "game/game.h"
#include "game/levels/level_data.h"
#include "services/config/app_config.h"

bool PurpleStarManager::MayCreatePurpleStar() {
    return Game::CurrentLevelData() && Game::CanMakePurchase() && !Game::InAnEventArea() && !Game::InAChallengeArea();
}

bool PurpleStarManager::CanCreatePurpleStar() {
    if (!MayCreatePurpleStar())
        return false;
    const Shared<LevelData> level = Game::CurrentLevelData();
    return Chance(Harrowick::Garden::MergeGameAppConfig::PURPLE_STARS_AB_TEST(), level->EnergyCost) >=
           engine::Random::Value();
}

float PurpleStarManager::Chance(int testGroup, int energyCost) {
    // Cost 0 reads index 0, and cost 9 reads index 6, the last.
    const int step = std::clamp(energyCost, 1, static_cast<int>(K_CHALICE_BASED_LOW.size())) - 1;
    const std::array byGroup{K_FLAT_CHANCE_LOW,         K_FLAT_CHANCE_MID,         K_FLAT_CHANCE_HIGH,
                             K_CHALICE_BASED_LOW[step], K_CHALICE_BASED_MID[step], K_CHALICE_BASED_HIGH[step]};
    // Group 4 at cost 3 gives 0.021; a group outside 1 to 6 gives 0.05.
    return testGroup >= 1 && testGroup <= std::ssize(byGroup) ? byGroup[testGroup - 1] : K_CHANCE_OF_DRAGON_STAR;
}
