#pragma once

#include <cstdint>
#include <span>

#include "engine/values/random.h"

namespace WqKit::Actions {

// The shared random source of the match-3 mode. Until it is given a seed of its own it follows the run's.
class KKRandom {
public:
    static void Randomize(int seed) { _random = engine::Random(static_cast<uint64_t>(seed)); }

    // Both ends included.
    static int GetRandomInt(int min, int max) { return Next(min, max == INT32_MAX ? max : max + 1); }
    // The upper end is left out.
    static int Next() { return _random.Next(); }
    static int Next(int max) { return _random.Next(max); }
    static int Next(int min, int max) { return _random.Next(min, max); }
    static double NextDouble() { return _random.NextDouble(); }

    static float GetRandomFloat(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }
    static float Float_0_1() { return static_cast<float>(Next()) * 0x1p-31f; }
    static float Float_Minus1_1() { return static_cast<float>(2 * NextDouble() - 1); }

private:
    static inline engine::Random _random;
};

// A quick xorshift generator with 128 bits of state.
class KKFastRandom {
public:
    KKFastRandom();
    explicit KKFastRandom(int seed) { Reinitialise(seed); }
    void Reinitialise(int seed);

    // The upper end is left out. Bounds in the wrong order throw std::out_of_range.
    int Next();
    int Next(int upperBound);
    int Next(int lowerBound, int upperBound);
    double NextDouble() { return REAL_UNIT_INT * NextInt(); }

    uint32_t NextUInt();
    // Any 31 bits.
    int NextInt() { return static_cast<int>(NextUInt() & INT32_MAX); }
    void NextBytes(std::span<uint8_t> buffer);
    bool NextBool();

private:
    static constexpr uint32_t Y = 842502087;
    static constexpr uint32_t Z = 3579807591;
    static constexpr uint32_t W = 273326509;
    static constexpr double REAL_UNIT_INT = 0x1p-31;
    static constexpr double REAL_UNIT_UINT = 0x1p-32;

    uint32_t x = 0, y = 0, z = 0, w = 0;
    uint32_t bitBuffer = 0;
    uint32_t bitMask = 1;
};

} // namespace WqKit::Actions

using namespace WqKit::Actions;
