#include "engine/async/own_work.h"

#include "engine/async/waits.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The game's thread's alone.
std::array<OwnWork::Kind, OwnWork::kKinds> since;
// A piece within another, such as a picture's bands unpacked while it is read, is the outer one's.
bool isTiming = false;

} // namespace

OwnWork::Timed::Timed(const char* what) : m_what(what), m_began(!isTiming && Waits::IsGameThread() ? NowMs() : -1) {
    if (m_began >= 0) {
        isTiming = true;
        m_processorBegan = ProcessorMs();
    }
}

OwnWork::Timed::~Timed() {
    if (m_began < 0)
        return;
    isTiming = false;
    const double ms = NowMs() - m_began;
    const double processorMs = ProcessorMs() - m_processorBegan;
    auto kind = std::ranges::find_if(since, [this](const Kind& one) { return one.what == m_what || one.what.empty(); });
    if (kind == since.end())
        kind = since.end() - 1;
    else if (kind->what.empty())
        kind->what = m_what;
    ++kind->count;
    kind->ms += ms;
    kind->processorMs += processorMs;
}

std::array<OwnWork::Kind, OwnWork::kKinds> OwnWork::TakeSince() {
    std::array<Kind, kKinds> taken = std::exchange(since, {});
    std::ranges::stable_sort(taken, std::greater{}, &Kind::ms);
    return taken;
}

} // namespace engine
