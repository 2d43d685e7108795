#pragma once

#include "engine/async/task.h"
#include "engine/core/tracked.h"
#include "host/host.h"

namespace app {

// The running game: the host started, the first scene asked for, and the order of one frame. It knows nothing of
// windows or of the wall clock, so the game's `main` and the play-test driver drive the very same thing.
class App : public engine::Tracked {
public:
    // Throws std::runtime_error, worded for the player, when the content is missing or the data folder cannot be used.
    App(host::Options options, std::string_view systemLanguage);

    // Asks for the first scene, which starts the game.
    void Start();
    // Does nothing while paused.
    void RunFrame(double realSeconds);
    bool IsFirstSceneLoaded() const { return m_firstScene.IsDone() && !m_firstScene.HasFailed(); }

    // The game saves when it is paused, and when it quits.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    void Quit();

private:
    host::Host m_host;
    engine::Task<> m_firstScene;
    bool m_paused = false;
};

} // namespace app
