/*
 * Makes pseudo-random numbers by advancing a 64-bit state. Integer and floating-point draws all
 * end in NextBits, which first checks whether a generator without its own seed must take a new
 * state from the run. SetSeed replaces the run's seeds and raises its number, so such generators
 * restart at their next draw, and the order of those draws decides which seed each one gets.
 */
#include "engine/values/random.h"

#include <climits>
#include <random>
#include <stdexcept>

namespace engine {
namespace {

// SplitMix64: one word of state, and the same sequence on every platform.
uint64_t Step(uint64_t& state) {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The source of the seeds of all generators that have none of their own.
struct Run {
    uint64_t seeds = (uint64_t{std::random_device()()} << 32) | std::random_device()();
    uint32_t number = 1;
};

Run& CurrentRun() {
    static Run run;
    return run;
}

} // namespace

int Random::Next() {
    return Next(0, INT_MAX);
}

int Random::Next(int min, int max) {
    if (max < min)
        throw std::out_of_range("Random range ends before it begins");
    // Widened first, because the span may not fit an int: INT_MIN to INT_MAX gives 4294967295.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return span == 0 ? min : static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

double Random::NextDouble() {
    // A double holds 53 bits exactly, so the largest result is 1 - 2^-53 and nothing rounds up to
    // 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

uint64_t Random::NextBits() {
    // m_run starts at 0 and the run's number at 1, so the first draw takes a seed even if SetSeed
    // was never called.
    if (Run& run = CurrentRun(); !m_hasOwnSeed && m_run != run.number) {
        m_run = run.number;
        m_state = Step(run.seeds);
    }
    return Step(m_state);
}

void Random::SetSeed(uint64_t seed) {
    CurrentRun().seeds = seed;
    ++CurrentRun().number;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Range(int min, int max) {
    // Reversed ends shift the draw by one: Range(5, 2) draws 2 to 4 and returns 3 to 5.
    return min <= max ? Shared().Next(min, max) : Shared().Next(max, min) + 1;
}

float Random::Range(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * Shared().NextDouble());
}

} // namespace engine
