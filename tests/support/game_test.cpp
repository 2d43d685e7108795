#include "support/game_test.h"

#include "engine/scene/world.h"
#include "game/game.h"
#include "game/scenes/game_loader.h"

void GameTest::BootToLoaded() {
    if (!Game::Instance())
        engine::World::LoadScene("Scene__AppLoader");
    Require(Game::IsLoaded, "load its data");
}

void GameTest::BootToHome() {
    BootToLoaded();
    Require(Game::IsLevelUp, "open its first level");
}

void GameTest::EnterLevel(const std::string& levelID) {
    BootToLoaded();
    if (const Ref<GameLoader> loader = GameLoader::Instance())
        loader->SetEnabled(false);
    Game::Instance()->LoadLevel(levelID);
    WaitForLevel(levelID);
}

void GameTest::WaitForLevel(const std::string& levelID) {
    Require([&] { return Game::IsLevelUp() && Game::CurrentLevelID() == levelID; }, "open " + levelID);
}

void GameTest::Require(const std::function<bool()>& condition, const std::string& what) {
    if (!RunUntil(condition, 30))
        throw std::runtime_error("The game did not " + what);
}
