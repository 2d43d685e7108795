#include "app/app.h"

#include "engine/assets/content.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "platform/config/platform_settings.h"
#include "platform/storage/save_utils.h"

using engine::World;

namespace app {
namespace {

// By its whole address, which is found before the other templates are read.
constexpr char kFirstScene[] = "scenes/Scene__AppLoader";
// One file of each bake step.
constexpr std::string_view kEssentialContent[] = {"text/locales.json", "art/index.tsv", "sound/index.tsv",
                                                  "net_config.json"};

// What must be in order before the host starts.
host::Options Prepare(host::Options options) {
    for (const std::string_view path : kEssentialContent) {
        if (!engine::content::Exists(path)) {
            throw std::runtime_error(
                fmt::format("The game's content is missing: there is no {}.", engine::content::Path(path).string()));
        }
    }
    engine::Application::HandBackLargeBlocks();
    engine::Application::GatherHeapOnLargePages();
    engine::Application::SetDataFolder(options.dataFolder);
    // A cloud server is also where the chat's lines are translated, unless the settings name another place.
    Qelm::PlatformSettings& settings = Qelm::PlatformSettings::Current();
    if (!options.cloudServer.empty() && settings.translationEndpoint.empty())
        settings.translationEndpoint = options.cloudServer + (options.cloudServer.ends_with('/') ? "" : "/");
    return options;
}

// Unlike the load's own task, this one logs a failure at once.
engine::Task<> LogFailure(engine::Task<> load) {
    co_await load;
}

} // namespace

App::App(host::Options options, std::string_view systemLanguage) : m_host(Prepare(std::move(options))) {
    engine::Locale::Restore(systemLanguage);
}

void App::Start() {
    m_firstScene = World::LoadScene(kFirstScene);
    LogFailure(m_firstScene);
}

void App::RunFrame(double realSeconds) {
    if (m_paused)
        return;
    engine::InputFeed::BeginFrame();
    World::Tick(realSeconds);
    engine::Mixer::Update();
}

void App::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused)
        return;
    engine::InputFeed::CancelAll();
    engine::Mixer::SetSuspended(paused);
    World::NotifyPause(paused);
    SaveUtils::StoreHeldWrites();
    m_host.Flush();
}

void App::Quit() {
    // A phone always pauses an application before ending it, and much of the game saves only then.
    SetPaused(true);
    World::NotifyQuit();
    SaveUtils::StoreHeldWrites();
    m_host.Flush();
}

} // namespace app
