/*
 * Turns the 32-bit words of one xorshift generator into integers, ranges, bytes and booleans. The
 * draws share the same state, so the order of calls decides what each one gets.
 */
#include "fx/actions/kk_random.h"

#include <stdexcept>

namespace WqKit::Actions {

// Seeded through the engine, so that a run repeats from its seed.
KKFastRandom::KKFastRandom() : KKFastRandom(engine::Random().Next()) {}

void KKFastRandom::Reinitialise(int seed) {
    // Only this word takes the seed. The other three are non-zero constants, so even seed 0 avoids
    // the all-zero state, from which xorshift yields nothing but zeros.
    x = static_cast<uint32_t>(seed);
    y = Y;
    z = Z;
    w = W;
}

uint32_t KKFastRandom::NextUInt() {
    const uint32_t s = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    return w = w ^ (w >> 19) ^ s ^ (s >> 8);
}

int KKFastRandom::Next() {
    int value = NextInt();
    // Draws again on the largest value, which keeps the upper end out.
    while (value == INT32_MAX)
        value = NextInt();
    return value;
}

int KKFastRandom::Next(int upperBound) {
    if (upperBound < 0)
        throw std::out_of_range("upperBound must be >=0");
    return Next(0, upperBound);
}

int KKFastRandom::Next(int lowerBound, int upperBound) {
    if (upperBound < lowerBound)
        throw std::out_of_range("upperBound must be >=lowerBound");
    // Taken in 64 bits, because the distance between two ints can exceed an int.
    const int64_t range = int64_t{upperBound} - lowerBound;
    // A range wider than 31 bits needs all 32 bits of a word to be covered evenly.
    const double share = range > INT32_MAX ? REAL_UNIT_UINT * NextUInt() : NextDouble();
    // From -5 to 5 with a share of 0.73, 7.3 is cut to 7 and the result is 2. Equal bounds give
    // the lower bound.
    return static_cast<int>(lowerBound + static_cast<int64_t>(share * static_cast<double>(range)));
}

void KKFastRandom::NextBytes(std::span<uint8_t> buffer) {
    uint32_t bits = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // One word serves four bytes, lowest first. Six bytes take two words, and the upper half
        // of the second is dropped.
        bits = i % 4 == 0 ? NextUInt() : bits >> 8;
        buffer[i] = static_cast<uint8_t>(bits);
    }
}

bool KKFastRandom::NextBool() {
    // One word serves 32 calls, from the top bit down. The mask starts at 1, so the first call
    // fetches a word.
    if (bitMask == 1) {
        bitBuffer = NextUInt();
        bitMask = 1u << 31;
    } else {
        bitMask >>= 1;
    }
    return (bitBuffer & bitMask) == 0;
}

} // namespace WqKit::Actions
