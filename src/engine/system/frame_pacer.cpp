#include "engine/system/frame_pacer.h"

#include "engine/system/application.h"
#include "engine/system/idle_work.h"

#include <thread>

namespace engine {

double FramePacer::WaitForNextFrame() {
    // Counting from the last deadline keeps the rate exact. A late frame is not made up for.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / Application::TargetFrameRate();
    m_due = std::max(m_due + period, Clock::now());
    RunIdleWork(m_due - Clock::now());
    std::this_thread::sleep_until(m_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();
}

} // namespace engine
