#pragma once

#include "engine/prelude.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

namespace engine {
class Picture;
}

// Runs the engine with no window, on the baked content, a stopped device clock and a fixed seed. A logged error
// fails the test unless the test takes it. The engine's state is global, so run these through CTest, which gives each
// a process of its own.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    // The device's clock goes back to the real one, and the server's time that a host told goes with the test too, and
    // with it the day that the timers count from: the next test in this process starts, as in a process of its own,
    // on its own device time, where no day has turned and no part of a second has gathered towards the next tick. The
    // preferences kept in memory, where no host keeps them, go too, as a new device would have none, the content is
    // the baked one again, where the test had scratch content of its own, the language is English again and the
    // screen has its size back.
    ~EngineTest() override;

    // Each frame also moves the device clock.
    void Tick(int frames = 1);
    void RunFor(double seconds);
    // False when `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    // Lets what an earlier test in this process left under way play out, such as the flight of a reward's icons to
    // the HUD of a game left up, which waits a moment of the wall clock for their pictures and then takes about a
    // second of the game's: a test that counts what comes about in its frames, such as the haptics felt or the random
    // numbers drawn, then counts only its own.
    void PlayOutWhatIsUnderWay();

    // Takes what an earlier test in this process read ahead of these pictures and left unshown, as a frame that shows
    // them takes it, where it would wait twenty seconds of the game's time: a test of reading ahead then begins with
    // none of them being read.
    static void TakeReadingsAhead(const std::vector<Shared<engine::Picture>>& pictures);

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

private:
    std::vector<std::string> m_errors;
    // The baked content, which a test's scratch content stands in for until it ends.
    std::filesystem::path m_contentRoot;
    // The screen's size as the test began, which it may change.
    Vector2 m_screen;
};
