/*
 * Counts the units spent in the current frame, and answers each step with a wait that is over at
 * once or one for the next frame.
 */
#include "engine/async/frame_budget.h"

#include "engine/scene/game_time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameBudget::SharesOfThisFrame() {
    // 0.05 seconds is three shares; 0.2 would be twelve and is held to four.
    const long frames = std::lround(Time::RealDelta() / kFrameSeconds);
    return static_cast<int>(std::clamp(frames, 1L, static_cast<long>(kMostSharesAFrame)));
}

int FrameBudget::Share() const {
    return m_pace == Pace::WithTheClock ? m_share * SharesOfThisFrame() : m_share;
}

Wait FrameBudget::Spend(int units) {
    if (Time::Frame() != m_frame) {
        m_frame = Time::Frame();
        m_spent = 0;
        ++m_frames;
    }
    m_spent += units;
    if (m_share == kUnbounded || m_spent <= Share())
        return Wait({.condition = [] { return true; }});
    // The step is the next frame's first.
    m_spent = units;
    // The count is booked under the coming frame already, so that the next Spend there adds to
    // `units` instead of starting from zero.
    m_frame = Time::Frame() + 1;
    ++m_frames;
    return WaitFrame(m_token);
}

Wait FrameBudget::SpendFrame() {
    if (m_share == kUnbounded)
        return Wait({.condition = [] { return true; }});
    // However many shares that frame comes to have.
    m_spent = m_share * kMostSharesAFrame;
    m_frame = Time::Frame() + 1;
    ++m_frames;
    return WaitFrame(m_token);
}

} // namespace engine
