/*
 * Waits a frame, then loads the level that m_last_nextLevelID names, or home when it is empty;
 * only a named level sets isAsyncLoad, after its LoadLevel call.
 */
#include "game/scenes/scene_loading.h"

#include "engine/canvas/ui.h"
#include "game/consts.h"
#include "game/game.h"

REGISTER_COMPONENT(Scene_Loading);

void Scene_Loading::Describe(Fields& fields) {
    fields.Add("text", LoadingText);
    fields.Add("percent", LoadProgressText);
    fields.Add("bar", m_loadProgressBar);
}

Routine Scene_Loading::ContinueSwitch() {
    co_await WaitFrame();
    const Ref<Game> game = Game::Instance();
    if (game->m_last_nextLevelID.empty()) {
        game->LoadLevel(Consts::LEVEL_HOME);
    } else {
        game->LoadLevel(game->m_last_nextLevelID);
        game->isAsyncLoad = true;
    }
}
