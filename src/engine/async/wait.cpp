/*
 * Keeps the suspended waits in one list for each WaitPoint. Schedule works out when a wait may end
 * and adds it to its list; ResumeDue goes through the list of one point, resumes the waits that
 * are over and keeps the others for its next call. A failed condition or a cancelled token is
 * thrown in the waiting coroutine by await_resume.
 */
#include "engine/async/wait.h"
#include "engine/async/frame_end.h"

#include "engine/scene/game_time.h"

#include <array>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// So that a wait of a whole number of frames is not one longer through rounding.
constexpr double kSlackSeconds = 1e-5;

struct Waiter {
    detail::Continuation continuation;
    Wait* wait; // lives in the suspended coroutine
};

std::vector<Waiter>& WaitersAt(WaitPoint point) {
    // Never destroyed, so that no continuation is freed during the program's static destruction.
    static auto& waiters = *new std::array<std::vector<Waiter>, 3>;
    return waiters[static_cast<size_t>(point)];
}

} // namespace

void Wait::await_resume() const {
    if (m_error)
        std::rethrow_exception(m_error);
    m_terms.token.ThrowIfCanceled();
}

namespace {
// The last frame that came to its end.
int64_t s_endedFrame = 0;
} // namespace

void Wait::ResumeDue(WaitPoint point) {
    if (point == WaitPoint::EndOfFrame)
        s_endedFrame = Time::Frame();
    std::vector<Waiter>& waiters = WaitersAt(point);
    // The list is taken out because resumed coroutines may schedule new waits here; those are
    // first looked at in the next call.
    std::vector<Waiter> earlier = std::exchange(waiters, {});
    for (Waiter& waiter : earlier) {
        // Asked before `wait` is touched, since that pointer is only good while the coroutine
        // lives, and one resumed earlier in this loop may have ended another.
        if (!waiter.continuation.CanResume()) {
            waiter.continuation = {};
        } else if (waiter.wait->IsOver()) {
            waiter.continuation.Resume();
        }
    }
    std::erase_if(earlier, [](const Waiter& waiter) { return !waiter.continuation.CanResume(); });
    // Newer waits go behind the older ones, which keeps the order in which they were scheduled.
    std::ranges::move(waiters, std::back_inserter(earlier));
    waiters = std::move(earlier);
}

bool IsEndOfFrameAhead() {
    return Time::Frame() != s_endedFrame;
}

void Wait::Schedule(detail::Continuation continuation) {
    m_endFrame = Time::Frame() + m_terms.frames;
    // Three frames of a sixtieth may add up to slightly under 0.05 seconds; with the slack, a wait
    // of 0.05 is over from 0.04999 on.
    m_endTime = Time::PreciseNow() + m_terms.seconds - kSlackSeconds;
    m_endRealTime = Time::PreciseRealNow() + m_terms.realSeconds - kSlackSeconds;
    WaitersAt(m_terms.point).push_back({std::move(continuation), this});
}

bool Wait::IsOver() {
    // Cancelling ends a wait at its point's next turn, however much time is left.
    if (m_terms.token.IsCanceled())
        return true;
    if (Time::Frame() < m_endFrame || Time::PreciseNow() < m_endTime || Time::PreciseRealNow() < m_endRealTime) {
        return false;
    }
    try {
        // The condition is first called once the frames and both times have passed.
        return !m_terms.condition || m_terms.condition();
    } catch (...) {
        m_error = std::current_exception();
        return true;
    }
}

Wait WaitFrame(CancellationToken token) {
    return WaitFrames(1, std::move(token));
}

Wait WaitFrames(int count, CancellationToken token) {
    return Wait({.frames = count, .token = std::move(token)});
}

Wait WaitEndOfFrame(CancellationToken token) {
    return Wait({.point = WaitPoint::EndOfFrame, .token = std::move(token)});
}

Wait WaitFixedStep(CancellationToken token) {
    return Wait({.point = WaitPoint::FixedStep, .token = std::move(token)});
}

Wait WaitSeconds(float seconds, CancellationToken token) {
    // The one frame keeps a wait of zero seconds from ending in the frame it began in.
    return Wait({.frames = 1, .seconds = seconds, .token = std::move(token)});
}

Wait WaitRealSeconds(float seconds, CancellationToken token) {
    return Wait({.frames = 1, .realSeconds = seconds, .token = std::move(token)});
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait({.frames = 1, .condition = std::move(condition), .token = std::move(token)});
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

} // namespace engine
