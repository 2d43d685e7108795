/*
 * Gives GameManager's out-of-line members bodies that only call engine::Pending and, where needed,
 * return a value-initialised result. Scene, status and clock fields stay unchanged. The same
 * members are defined in game_manager.cpp, and a program may hold one definition of each, so a
 * link takes one of the two sources.
 */
#include "match3/engine/game_manager.h"

#include "engine/core/pending.h"

namespace match3 {

bool GameManager::IsLevelScene() const {
    engine::Pending("match3: engine");
    return {};
}

void GameManager::GotoLevelScene(int) {
    engine::Pending("match3: engine");
}

void GameManager::GotoLevelSceneDirect(int) {
    engine::Pending("match3: engine");
}

void GameManager::GoToScene(SceneID) {
    engine::Pending("match3: engine");
}

void GameManager::ChangeScene(SceneID) {
    engine::Pending("match3: engine");
}

void GameManager::ExitScene() {
    engine::Pending("match3: engine");
}

void GameManager::GotoMapScene() {
    engine::Pending("match3: engine");
}

void GameManager::QuitScene() {
    engine::Pending("match3: engine");
}

// OnCreated and OnApplicationPause in the header call this too, so creation and each pause change
// reach Pending.
void GameManager::SetSceneTimeStatus(int) {
    engine::Pending("match3: engine");
}

int64_t GameManager::CurrSceneTimeCount() {
    engine::Pending("match3: engine");
    return {};
}

void GameManager::SetGameResult(GameResult) {
    engine::Pending("match3: engine");
}

void GameManager::CreateConveyorArrow() {
    engine::Pending("match3: engine");
}

void GameManager::OnConfigsLoaded() {
    engine::Pending("match3: engine");
}

void GameManager::OnApplicationQuit() {
    engine::Pending("match3: engine");
}

void GameManager::LoadLevelBefore(SceneID) {
    engine::Pending("match3: engine");
}

// Has no co_await, so it runs as a plain function, unlike the coroutine in game_manager.cpp.
Routine GameManager::InitGame() {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
