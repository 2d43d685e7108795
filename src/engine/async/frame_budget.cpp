#include "engine/async/frame_budget.h"

#include "engine/scene/game_time.h"

namespace engine {

Wait FrameBudget::Spend(int units) {
    if (Time::Frame() != m_frame) {
        m_frame = Time::Frame();
        m_spent = 0;
        ++m_frames;
    }
    m_spent += units;
    if (m_share == kUnbounded || m_spent <= m_share)
        return Wait({.condition = [] { return true; }});
    // The step is the next frame's first.
    m_spent = units;
    m_frame = Time::Frame() + 1;
    ++m_frames;
    return WaitFrame(m_token);
}

Wait FrameBudget::SpendFrame() {
    if (m_share == kUnbounded)
        return Wait({.condition = [] { return true; }});
    m_spent = m_share;
    m_frame = Time::Frame() + 1;
    ++m_frames;
    return WaitFrame(m_token);
}

} // namespace engine
