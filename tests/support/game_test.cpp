#include "support/game_test.h"

#include "engine/scene/world.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/game.h"
#include "game/scenes/game_loader.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "progress/tutorial/ui_tutor_manager.h"

void GameTest::BootToLoaded() {
    DrawnObject::CheckReusedSaveRecords = true;
    if (!std::exchange(m_onThisDevice, true)) {
        if (!playTutorials) {
            for (const char* flag : {UI_TutorManager::Key_tutor_first_enter, UI_TutorManager::Key_tutor_tap_coin,
                                     UI_TutorManager::Key_tutor_tap_egg_nests, UI_TutorManager::Key_tutor_enter_level})
                SaveUtils::SetBool(flag, true);
        }
        engine::World::LoadScene("Scene__AppLoader");
    }
    Require(Game::IsLoaded, "load its data");
    // A player who has seen the tutorials has seen this month's pass introduced too, which would otherwise open at
    // home.
    BattlePassActivity& pass = BattlePassActivity::Instance();
    if (!playTutorials && pass.ActivityState_ == BattlePassState::Preview)
        pass.ShowBattlePassPreviewFinish();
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
