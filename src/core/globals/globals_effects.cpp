// The timed effects of Globals.

#include "core/globals/globals.h"
#include "game/game.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"

namespace {

constexpr const char* kFireworksTemplate = "Prefabs/FireworksFX";
constexpr float kFireworksDepth = -5;
constexpr RangeF kSecondsBetweenFireworks{0.05f, 0.3f};

// The engine's scene and the game's: a change of either counts.
std::pair<std::string, SceneID> CurrentScene() {
    // Without a Game instance a default SceneID stands in, so two such readings still compare
    // equal on that half.
    const Ref<Game> game = Game::Instance();
    return {engine::World::ActiveScene(), game ? game->m_currentScene : SceneID()};
}

// The scene is read before the wait and compared after it. Only the two ends count: leaving and
// returning to the same scene in between does not stop the action.
Routine RunAfterWait(float seconds, std::function<void()> action, bool abortIfSceneChanges) {
    const auto scene = CurrentScene();
    co_await WaitSeconds(seconds);
    if (action && (!abortIfSceneChanges || scene == CurrentScene()))
        action();
}

// The first firework goes off at the given position without a wait, even for an amount of 0. The
// others are scattered: an amount of 3 gives one at the position and two elsewhere, with 0.1 to
// 0.6 seconds of waiting in all. A scene change ends the series.
Routine RunFireworks(int amount, Vector2 position) {
    Globals::PlaySingleFireworkAt(false, position);
    const auto scene = CurrentScene();
    for (int count = 1; count < amount; ++count) {
        co_await WaitSeconds(kSecondsBetweenFireworks.Random());
        if (scene != CurrentScene())
            co_return;
        Globals::PlaySingleFireworkAt(true, position);
    }
}

} // namespace

// With no Globals instance to run the routine, the action is dropped and not run at once.
void Globals::WaitThenDo(float seconds, std::function<void()> actionOnComplete, bool abortIfSceneChanges) {
    if (const Ref<Globals> host = Instance())
        host->StartRoutine(RunAfterWait(seconds, std::move(actionOnComplete), abortIfSceneChanges));
}

void Globals::PlayFireworks(int amount) {
    const Rect screen = GetWorldSpaceRectOfScreenByRatio(0, 0, 1, 1);
    PlayFireworksAt(amount, {GetScreenCenterInWorldSpace().x, screen.y + screen.height});
}

void Globals::PlayFireworksAt(int amount, Vector2 worldPosition) {
    if (const Ref<Globals> host = Instance())
        host->StartRoutine(RunFireworks(amount, worldPosition));
}

// Scattering overwrites worldPosition with a random point, leaving a tenth of the screen clear at
// each side. Vibration and sound follow even if the prefab is not found.
void Globals::PlaySingleFireworkAt(bool scatterAroundScreen, Vector2 worldPosition) {
    if (scatterAroundScreen) {
        const Rect sky = GetWorldSpaceRectOfScreenByRatio(0.1f, 0.5f, 0.9f, 1);
        worldPosition = {Random(sky.x, sky.x + sky.width), Random(sky.y, sky.y + sky.height)};
    }
    CreateFromPrefabAt(kFireworksTemplate, worldPosition.x, worldPosition.y, kFireworksDepth);
    VibrateSystem::PlayImpactStrong();
    AudioManager::Instance()->Play(AudioManager::SFX_Bundle_TansyAppear_Fireworks, BundlePlayTypeID::Random);
}
