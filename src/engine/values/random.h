#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A pseudo-random generator, and through its static functions the engine's shared one.
// Every generator made without a seed takes one from the run's seed, so SetSeed makes a whole run repeat.
class Random {
public:
    Random() = default;
    explicit Random(uint64_t seed) : m_state(seed), m_hasOwnSeed(true) {}

    // In [0, INT_MAX), [0, max) and [min, max). An empty range gives its lower end; a reversed one throws
    // std::out_of_range.
    int Next();
    int Next(int max) { return Next(0, max); }
    int Next(int min, int max);
    // In [0, 1).
    double NextDouble();
    uint64_t NextBits();

    // Fisher-Yates from the back.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n)
            std::swap(list[Next(n)], list[n - 1]);
    }

    // Restarts the shared generator, and all others without a seed of their own. Until then every run differs.
    static void SetSeed(uint64_t seed);
    static Random& Shared();

    // In [min, max): the upper end is never drawn. Equal ends give min, and reversed ends give (max, min].
    static int Range(int min, int max);
    // In [min, max].
    static float Range(float min, float max);
    // In [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t m_state = 0;
    uint32_t m_run = 0; // which SetSeed this generator last followed
    bool m_hasOwnSeed = false;
};

} // namespace engine
