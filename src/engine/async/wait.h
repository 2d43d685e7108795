#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/continuation.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

// The moments of a frame at which waits end.
enum class WaitPoint { FixedStep, AfterUpdate, EndOfFrame };

// Something for a task or routine to `co_await`; see the functions below. A cancelled wait throws `OperationCanceled`.
class [[nodiscard]] Wait {
public:
    struct Terms {
        WaitPoint point = WaitPoint::AfterUpdate;
        int frames = 0;
        double seconds = 0;
        double realSeconds = 0;
        std::function<bool()> condition;
        CancellationToken token;
    };

    explicit Wait(Terms terms) : m_terms(std::move(terms)) {}

    bool await_ready() const { return m_terms.token.IsCanceled() || (m_terms.condition && m_terms.condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Schedule({frame, frame.promise()});
    }
    void await_resume() const;

    // Resumes those that are over, in the order they began. Called by the frame loop.
    static void ResumeDue(WaitPoint point);

private:
    void Schedule(detail::Continuation continuation);
    bool IsOver();

    Terms m_terms;
    int64_t m_endFrame = 0;
    double m_endTime = 0;
    double m_endRealTime = 0;
    std::exception_ptr m_error;
};

Wait WaitFrame(CancellationToken token = {});
Wait WaitFrames(int count, CancellationToken token = {});
Wait WaitEndOfFrame(CancellationToken token = {});
Wait WaitFixedStep(CancellationToken token = {});
// Game time, which follows the time scale. At least until the next frame.
Wait WaitSeconds(float seconds, CancellationToken token = {});
Wait WaitRealSeconds(float seconds, CancellationToken token = {});
// Tested at once and then every frame. The condition lives no longer than its coroutine, so it may capture `[&]`.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

} // namespace engine
