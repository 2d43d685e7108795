/*
 * Gives each test the same starting state and puts the engine's global state back afterwards. The
 * constructor fixes the seed and the clock and starts collecting logged errors, which the
 * destructor expects to be empty unless TakeErrors() has taken them. Time moves only through
 * Tick(), on which the other running methods are built.
 */
#include "support/engine_test.h"

#include "engine/assets/content.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/system/preferences.h"
#include "match3/engine/matching/shuffle_search.h"
#include "platform/time/server_clock.h"
#include "platform/time/timer_system.h"

#include <chrono>

EngineTest::EngineTest() : m_contentRoot(engine::content::Root()), m_screen(engine::Screen::Size()) {
    engine::Random::SetSeed(1);
    engine::DeviceClock::Set({2026, 3, 4, 12, 0, 0});
    match3::ShuffleSearch::timeByChoices = true;
    Log::SetObserver([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            m_errors.emplace_back(message);
    });
}

EngineTest::~EngineTest() {
    // The observer holds a pointer to this test, so it has to go before the test does.
    Log::SetObserver({});
    engine::DeviceClock::Reset();
    Qelm::Timer::ServerClock::Instance().Forget();
    TimerSystem::Forget();
    // Another thread may still be reading ahead from the content, such as the other languages' texts: a root that
    // the test left as it was is not written again under it.
    if (engine::content::Root() != m_contentRoot)
        engine::content::SetRoot(m_contentRoot);
    // Chosen on this test's device, whose preferences go next.
    if (engine::Locale::Selected() != engine::Locale::kFallback)
        engine::Locale::Select(engine::Locale::kFallback);
    if (engine::Screen::Size() != m_screen)
        engine::Screen::SetSize(engine::RoundToInt(m_screen.x), engine::RoundToInt(m_screen.y));
    engine::Preferences::SetStore(nullptr);
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "Errors were logged";
}

void EngineTest::Tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The division rounds down, and the added tick makes up for it. With ten million ticks to
        // a second, a frame is 166,667 ticks and sixty frames pass a full second, where 166,666
        // would fall just short.
        engine::DeviceClock::Advance(engine::TimeSpan(engine::TimeSpan::TicksPerSecond / 60 + 1));
        engine::InputFeed::BeginFrame();
        engine::World::Tick(kFrameSeconds);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to whole frames: 0.6 seconds are 36 of them.
    Tick(engine::RoundToInt(seconds / kFrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last.
    for (double waited = 0; waited < seconds && !condition(); waited += kFrameSeconds)
        Tick();
    return condition();
}

void EngineTest::PlayOutWhatIsUnderWay() {
    // Two game seconds run first; then frames go on until 200 milliseconds of real time have
    // passed since this point, for at most two game seconds more.
    const auto start = std::chrono::steady_clock::now();
    RunFor(2);
    (void)RunUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(200); }, 2);
}

void EngineTest::TakeReadingsAhead(const std::vector<Shared<engine::Picture>>& pictures) {
    std::vector<const engine::Texture*> textures;
    for (const Shared<engine::Picture>& picture : pictures) {
        // Null pictures, pictures without a texture and those not being read ahead are passed
        // over.
        if (picture && picture->texture && picture->texture->IsReadingAhead())
            textures.push_back(picture->texture.get());
    }
    (void)engine::ReadBakedPixels(textures);
}
