/*
 * Resumes a suspended coroutine at most once, or ends it when dropped unused. A routine is stepped
 * and stopped through its shared run, while a task's frame is resumed or destroyed directly.
 */
#include "engine/async/continuation.h"

#include "engine/async/routine.h"

namespace engine::detail {

void PromiseBase::Pin(const AnyRef& ref) {
    if (auto pin = ref.Pin())
        m_pins.push_back(std::move(pin));
}

Continuation::Continuation(std::coroutine_handle<> frame, PromiseBase& promise)
    : m_frame(frame), m_promise(&promise), m_run(promise.run ? promise.run->shared_from_this() : nullptr) {}

Continuation::~Continuation() {
    if (!m_frame)
        return;
    if (m_run) {
        m_run->Stop();
    } else {
        m_frame.destroy();
    }
}

bool Continuation::CanResume() const {
    return m_frame && (!m_run || m_run->IsRunning()) && !m_promise->HasLostOwner();
}

void Continuation::Resume() {
    // Moved to a local first, so this object is already empty while the coroutine runs; if it
    // cannot resume, the local's destructor ends it.
    Continuation used(std::move(*this));
    if (!used.CanResume())
        return;
    const auto frame = std::exchange(used.m_frame, nullptr);
    if (used.m_run) {
        used.m_run->Step(frame);
    } else {
        frame.resume();
    }
}

void Continuation::Swap(Continuation& other) noexcept {
    std::swap(m_frame, other.m_frame);
    std::swap(m_promise, other.m_promise);
    std::swap(m_run, other.m_run);
}

} // namespace engine::detail
