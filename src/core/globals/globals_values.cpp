// The random draws, noise, numbers, texts and dates of Globals.

#include "core/globals/globals.h"
#include "core/time/clocks.h"

#include <execinfo.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

// The generator is made on the first call and returned by reference, so draws made through it
// advance one sequence.
engine::Random& Globals::RandomNumberGenerator() {
    static engine::Random s_randomNumberGenerator;
    return s_randomNumberGenerator;
}

float Globals::RandomFloat() {
    return static_cast<float>(RandomNumberGenerator().NextDouble());
}

// Rounded down rather than toward zero, which would give a range below zero its lowest number almost never and the
// one next to zero twice as often; at and above zero the two are the same.
int Globals::RandomInt(int min, int max) {
    const float drawn = Random(static_cast<float>(min), static_cast<float>(max) + 0.9999f);
    // In a large float the added 0.9999 can round up to the next whole number: 1000000.9999 is
    // stored as 1000001. The cap keeps such a draw inside the range.
    return std::min(engine::FloorToInt(drawn), max);
}

float Globals::IntegerNoise(int seed) {
    const auto n = static_cast<uint32_t>(seed ^ (seed >> 13));
    // Unsigned arithmetic lets the products wrap. The mask leaves 31 bits, so the division below
    // gives 0 to 2 and the result lies between 1 and -1. Seed 0 leaves 1376312589, which gives
    // about -0.28.
    const uint32_t scrambled = (n * (n * n * 60493 + 19990303) + 1376312589) & 0x7FFFFFFF;
    return 1 - static_cast<float>(scrambled) / 1073741824.0f;
}

float Globals::CoherentNoise(float x) {
    const int cell = engine::FloorToInt(x);
    // The step is taken unsigned because adding 1 to the highest int would overflow.
    const int next = static_cast<int>(static_cast<uint32_t>(cell) + 1);
    return Lerp(IntegerNoise(cell), IntegerNoise(next), SCurve_Quintic(x - std::floor(x)));
}

float Globals::GetRemainder(float f) {
    return std::abs(f) - std::floor(std::abs(f));
}

float Globals::Truncate(float f, int decimalPlaces) {
    const auto scale = static_cast<float>(engine::TruncateToInt(std::pow(10.0, decimalPlaces)));
    // The cut goes toward zero: 3.14159 with 2 places becomes 314 and then 3.14, and -1.29 with 1
    // place becomes -1.2.
    return static_cast<float>(engine::TruncateToInt(scale * f)) / scale;
}

std::string Globals::StripPathToFilename(std::string_view filepath) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept. A
    // path that ends in a slash comes back unchanged.
    return std::string(filepath.ends_with('/') ? filepath : filepath.substr(filepath.rfind('/') + 1));
}

std::string Globals::StripExtensionFromFilename(std::string_view filename) {
    return std::string(filename.substr(0, filename.rfind('.')));
}

std::string Globals::StripPathAndFileExtension(std::string_view filepath) {
    // The path goes first, so that a dot in a folder's name is not taken for an extension: "a.b/c"
    // gives "c".
    return StripExtensionFromFilename(StripPathToFilename(filepath));
}

std::string Globals::TruncateFloatString(std::string f, int truncateToNumDecimals) {
    if (!engine::Contains(f, '.'))
        f += ".0";
    // Cuts or pads with zeros to the wanted length: with 2 decimals "3.14159" becomes "3.14", and
    // "5", by now "5.0", becomes "5.00".
    f.resize(f.rfind('.') + 1 + std::max(truncateToNumDecimals, 0), '0');
    return f;
}

std::string Globals::GetRepeatedCharacterString(char c, int timesToRepeat) {
    return std::string(std::max(timesToRepeat, 0), c);
}

std::string Globals::GetStackTrace() {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols allocates the pointers and their texts as one block, so a single free
    // releases both. It gives null when it fails, and the result is then empty.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    return names ? engine::Join("\n", std::span(names.get(), count)) : "";
}

bool Globals::IsToday(engine::DateTime dateTime) {
    return dateTime.Date() == QzDate::UtcNow().Date();
}

int Globals::DaysAgo(engine::DateTime dateInPast) {
    // Counts full spans of 24 hours, not changes of date: 23 hours ago gives 0 even if that was
    // yesterday. IsToday compares dates instead.
    return (QzDate::UtcNow() - dateInPast).Days();
}
