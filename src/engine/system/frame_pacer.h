#pragma once

#include <chrono>

namespace engine {

// Holds the main loop to the application's target frame rate, whatever the display's own rate is.
class FramePacer {
public:
    // Sleeps until the next frame is due, doing first any idle work that there is room for (see idle_work.h), and gives
    // the seconds since the last one began.
    double WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_due = m_lastFrame;
};

} // namespace engine
