#include "engine/async/own_work.h"

#include "engine/async/waits.h"
#include "engine/system/clocks.h"

#include <algorithm>

namespace engine {
namespace {

// The game's thread's alone.
std::array<OwnWork::Kind, OwnWork::kKinds> since;
// A piece within another, such as a picture's bands unpacked while it is read, is the outer one's. The game's thread's
// alone too: the work timed here is also done on other threads, which ask first whether they are the game's, and so
// never look at it.
bool isTiming = false;

} // namespace

OwnWork::Timed::Timed(const char* what)
    : m_what(what), m_began(Waits::IsGameThread() && !isTiming ? WallMilliseconds() : -1) {
    if (m_began >= 0) {
        isTiming = true;
        m_processorBegan = ThreadProcessorMilliseconds();
    }
}

OwnWork::Timed::~Timed() {
    if (m_began < 0)
        return;
    isTiming = false;
    const double ms = WallMilliseconds() - m_began;
    const double processorMs = ThreadProcessorMilliseconds() - m_processorBegan;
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
