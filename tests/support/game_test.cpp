#include "support/game_test.h"

#include "engine/scene/world.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/scenes/game_loader.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/buffs/buff_records.h"
#include "garden/objects/drawn_object.h"
#include "match3/engine/game_manager.h"
#include "match3/level/level_controller.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/hud/in_level_ui_event_handler.h"

GameTest::~GameTest() {
    // A game that this test left opening a level, as its first, finishes here, where a later test's frames would have
    // changed the scene under that test's own objects, or built the level while that test put the game to sleep. A
    // match-3 level, which a test may enter while the first level is still to come, is up once it is entered. So does
    // a change of scene that the cover is still fading in for, such as the way to the garden after a level's rewards,
    // where a later test's frames asked for that scene while they reloaded the game on their own device, and the first
    // level of a game whose loader has still to ask for it, or asks meanwhile whether the last one can be resumed,
    // where a later test's frames loaded its scene over that test's own objects.
    const auto opening = [] {
        using enum GameStateID;
        const Ref<GameLoader> loader = GameLoader::Instance();
        return UIPanel_SceneChange::IsActionPending() || (Game::IsLoaded() && loader && loader->IsActiveAndEnabled()) ||
               (!Game::InMatch3Area() &&
                (Game::IsChangingScenes || Game::GameState == LoadingLevel || Game::GameState == LoadingFriendCamp ||
                 (Game::GameState == InLevel && !Game::IsLevelUp())));
    };
    if (Game::Instance() && !RunUntil([&] { return !opening(); }, 30))
        ADD_FAILURE() << "The game did not finish opening its level after the test";
    // So does a match-3 level come to what its last round leads to, the offer of moves that waits for the last pieces
    // to land or a shuffle's search, where in a shared test process the offer opened over a later test's own panel and
    // took the back key that it pressed.
    const auto judging = [] {
        const Ref<match3::LevelController> level = match3::LevelController::Current();
        return level && (level->IsShuffling() || level->IsAboutToOfferMoves());
    };
    if (!RunUntil([&] { return !judging(); }, 30))
        ADD_FAILURE() << "The match-3 level did not come to the end of its last round after the test";
    InLevel_UIEventHandler::ForgetSignIn();
    // The game stays up for the next game test, as closing it would take every system with it; until then it is
    // shutting down, and so pays no claim and reloads for no restore that a later test's cloud brings.
    Game::IsShuttingDown = true;
}

void GameTest::BootToLoaded() {
    DrawnObject::CheckReusedSaveRecords = true;
    if (!std::exchange(m_onThisDevice, true)) {
        if (!playTutorials) {
            for (const char* flag : {UI_TutorManager::Key_tutor_first_enter, UI_TutorManager::Key_tutor_tap_coin,
                                     UI_TutorManager::Key_tutor_tap_egg_nests, UI_TutorManager::Key_tutor_enter_level})
                SaveUtils::SetBool(flag, true);
        }
        if (!Game::Instance()) {
            engine::World::LoadScene("Scene__AppLoader");
        } else {
            // A game left up by an earlier test in this process still holds that test's records, such as the
            // levels' tallies, while this test has a new device: the game reads it anew, as after a restore from the
            // cloud, and comes home on it. The server's time is asked for again, as the start of the game does.
            TimerSystem::TryExcuteWithServerUtc({});
            // The reload reads the buffs of the player that it finds, and this device has none.
            BuffImproveManager::Instance().InitFromSaveData(MakeShared<SaveData_BuffImproveManager>());
            BuffImproveManager::Instance().UpdateSceneBuffTimeOut();
            Game::IsShuttingDown = false;
            if (const Ref<match3::GameManager> match3 = match3::GameManager::Instance())
                match3->QuitScene();
            Game::Instance()->ReloadFromSave();
            Tick();
            // The reload ends at home once the cover of the way there has gone: after a match-3 level that an
            // earlier test left up, it was still going as the test began, and a test that raised it found it up.
            Require(
                [] {
                    const Ref<UIPanel_SceneChange> cover = UIPanel_SceneChange::Instance();
                    return Game::IsLevelUp() && Level::IsHomeLevel(Game::CurrentLevelID()) && !(cover && cover->IsUp());
                },
                "reload on the new device");
        }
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
