#include "app/app.h"
#include "app/flags.h"
#include "app/screen_size.h"
#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/frame_pacer.h"
#include "engine/system/window.h"

#include <csignal>

using engine::Application, engine::Log;

namespace {

constexpr int kCheckFrames = 60;
// A minimised game sleeps on its window's events, and looks at most this often for a request to quit.
constexpr double kPausedWake = 0.25;

void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { Application::Quit(); });
    std::signal(SIGPIPE, SIG_IGN);
}

// Runs until the player quits, or for at most `frameLimit` frames.
void RunLoop(app::App& game, engine::Window& window, std::optional<int> frameLimit) {
    engine::FramePacer pacer;
    double elapsed = 0; // also the time spent paused, which the first frame afterwards reports
    for (int64_t frame = 0; !Application::IsQuitRequested() && frame != frameLimit; ++frame) {
        elapsed += pacer.WaitForNextFrame();
        window.PumpEvents();
        if (game.IsPaused()) {
            window.WaitForEvents(kPausedWake);
            continue;
        }
        game.RunFrame(std::exchange(elapsed, 0));
        window.Present();
    }
}

int Play(const app::Flags& flags) {
    static int errorCount = 0;
    Log::SetObserver([](Log::Level level, std::string_view) { errorCount += level == Log::Level::Error; });
    QuitOnSignals();
    // The frames are the player's: a result of another thread that is late is taken in a later frame.
    engine::Waits::SetLateResultsWaited(false);

    const auto [width, height] = app::ScreenSize::Parse(flags.size);
    engine::Window window({.title = "Fernhollow", .width = width, .height = height, .fullScreen = flags.fullScreen});
    app::App game({.dataFolder = flags.dataFolder,
                   .cloudFolder = flags.cloudFolder,
                   .desktop = std::make_shared<host::SystemDesktop>(),
                   .cloudServer = flags.cloudServer},
                  Application::SystemLanguage());
    // Only now that the data folder is ours: a second game that is refused must leave the first one's log alone.
    if (!Log::OpenFile(flags.logFile))
        Log::Warning("Cannot write the log to {}", flags.logFile.string());
    Log::Info("Fernhollow {}", Application::Version());

    window.MinimisedChanged.Subscribe(&game, &app::App::SetPaused);
    window.FocusChanged.Subscribe(&engine::World::NotifyFocus);
    engine::Mixer::Open();
    game.Start();
    RunLoop(game, window, flags.check ? std::optional(kCheckFrames) : std::nullopt);
    game.Quit();
    engine::Mixer::Close();

    const bool failedCheck = flags.check && (errorCount > 0 || !game.IsFirstSceneLoaded());
    return failedCheck ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    engine::Application::ShareThreadHeaps();
    const auto flags = app::Flags::Parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&flags))
        return *exitCode;
    int code = EXIT_FAILURE;
    try {
        code = Play(std::get<app::Flags>(flags));
    } catch (const std::exception& error) {
        fmt::print(stderr, "fernhollow: {}\n", error.what());
    }
    // Before anything static goes, which the work still at it may use.
    engine::FinishWorkAside();
    return code;
}
