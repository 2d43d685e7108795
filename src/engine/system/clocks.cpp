/*
 * Reads the system's clocks through one small helper or the standard steady clock, and gives each
 * reading as a fractional count of milliseconds.
 */
#include "engine/system/clocks.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // 2 s and 500,000 ns give 2000.5.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadProcessorMilliseconds() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessProcessorMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace engine
