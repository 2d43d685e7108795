/*
 * Moves the game between the play scene and the rest, and keeps the level status, the scene clock
 * and the run of equal results that go with it. Entering a level starts the read-ahead work,
 * replaces CurrLevelStatus and then loads the scene through LoadLevelBefore, which records the
 * scene change, restarts the clock and resets the popups. Leaving goes through ExitScene, which
 * depends on CurrSceneType and so must run before that field changes.
 */
#include "match3/engine/game_manager.h"

#include "core/time/clocks.h"
#include "game/game.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/popup/popup_panel_manager.h"
#include "match3/level/popup/ui_manager.h"
#include "match3/level/util/time_manager.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/cell_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/grid.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

// The arrow is drawn pointing down.
float ArrowAngle(Vector2 direction) {
    if (SameDirection(direction, kStepLeft)) {
        return 270;
    }
    if (SameDirection(direction, kStepRight)) {
        return 90;
    }
    // Down gives 0, and so does any direction that matches none of the three tests.
    return SameDirection(direction, kStepUp) ? 180 : 0;
}

} // namespace

bool GameManager::IsLevelScene() const {
    return CurrSceneType == SceneID::PlayScene;
}

void GameManager::GotoLevelScene(int level) {
    GameConfig::ReadSeedsAhead(level);
    LevelController::ReadPicturesAhead(level);
    LevelController::MakeReadyAhead();
    // Must come before the new status is stored, because ExitScene empties CurrLevelStatus when it
    // runs in the play scene.
    ExitScene();
    CurrLevelStatus = MakeShared<LevelStatus>(level, LevelGroupType::Other);
    GoToScene(SceneID::PlayScene);
}

// Skips ExitScene, so the old status is replaced without being closed and the UI hierarchy is not
// reset.
void GameManager::GotoLevelSceneDirect(int level) {
    GameConfig::ReadSeedsAhead(level);
    LevelController::ReadPicturesAhead(level);
    LevelController::MakeReadyAhead();
    CurrLevelStatus = MakeShared<LevelStatus>(level, LevelGroupType::Other);
    ChangeScene(SceneID::PlayScene);
}

void GameManager::GoToScene(SceneID type) {
    LoadLevelBefore(type);
    Game::Instance()->EndLevel();
    Game::Instance()->LoadLevel(EnumName(type));
}

void GameManager::ChangeScene(SceneID type) {
    LoadLevelBefore(type);
    engine::World::LoadScene(EnumName(type));
}

void GameManager::LoadLevelBefore(SceneID type) {
    LastSceneType = std::exchange(CurrSceneType, type);
    SetSceneTimeStatus(-1);
    if (const Ref<PopupPanelManager> popups = PopupPanelManager::Current()) {
        popups->Reset();
    }
}

void GameManager::ExitScene() {
    if (IsLevelScene() && CurrLevelStatus) {
        // The member is emptied first, while the local pointer keeps the status alive for the
        // steps below. Other holders of the same status see those changes: a passed level 7 is
        // reset to level 8.
        const Shared<LevelStatus> status = std::exchange(CurrLevelStatus, nullptr);
        status->IsLastPass = status->IsPass;
        if (status->IsPass) {
            status->Reset(status->Level + 1);
        }
    }
    UIManager::GetInstance()->ResetUIHierarchy();
}

void GameManager::GotoMapScene() {
    ExitScene();
    // The level that the home's button offers next.
    GameConfig::ReadSeedsAhead(LevelController::CurrentLevel());
    ++intoMapCount;
}

void GameManager::QuitScene() {
    // LastSceneType and the scene clock keep their values, since this bypasses LoadLevelBefore.
    CurrSceneType = SceneID::APP_LOADER;
}

void GameManager::SetSceneTimeStatus(int value) {
    const int64_t now = TimeUtil::GetUTCTimestamp(true);
    // A running clock adds the time since its last start: a count of 5, started at 100 and read at
    // 130, becomes 35. While paused there is no start, so value_or(now) makes the difference 0 and
    // the pause is not counted.
    m_currSceneTimeCount = value < 0 ? 0 : m_currSceneTimeCount + now - m_currSceneTimeStart.value_or(now);
    m_currSceneTimeStart = value == 0 ? std::nullopt : std::optional(now);
}

int64_t GameManager::CurrSceneTimeCount() {
    if (m_currSceneTimeStart) {
        // Folds the elapsed time into the count and starts again from now, so the next read does
        // not add the same seconds twice.
        SetSceneTimeStatus(1);
    }
    return m_currSceneTimeCount;
}

void GameManager::SetGameResult(GameResult result) {
    // std::exchange yields the previous result for the comparison. Three Fail results in a row
    // after a Pass give 0, 1 and 2; as the stored result begins as Quit, a first Quit already
    // gives 1.
    GameResultCount = std::exchange(m_gameResult, result) == result ? GameResultCount + 1 : 0;
}

void GameManager::CreateConveyorArrow() {
    // Taking the whole map out leaves the member empty, so a second call draws no arrow twice.
    for (const auto& [cell, direction] : std::exchange(ConveyorArrowDic, {})) {
        const Ref<SceneObject> arrow = AssetUtility::CreateArrowDown(cell, direction);
        arrow->SetParent(Running::Board().GetHolder(GridHolderType::OutElements), false);
        arrow->SetLocalPosition(PlaceOf(cell->Pos()));
        arrow->SetLocalEulerAngles({0, 0, ArrowAngle(direction)});
    }
}

void GameManager::OnConfigsLoaded() {
    // Unsubscribing first keeps a later LoadComplete from starting InitGame again.
    GameConfig::GetInstance()->LoadComplete.Unsubscribe(this, &GameManager::OnConfigsLoaded);
    StartRoutine(InitGame());
}

Routine GameManager::InitGame() {
    co_await WaitFrame();
    TimeManager::GetInstance()->Init();
    co_await WaitFrame();
    // Set before the event, so listeners of LaunchComplete already see IsLaunched as true.
    IsLaunched = true;
    LaunchComplete.Raise();
}

void GameManager::OnApplicationQuit() {
    EventManager::ExecuteEvent(EVENT_ON_PREPARE_QUIT_GAME);
}

} // namespace match3
