/*
 * Limits, extrapolates and measures values, and makes random picks. The two random methods draw
 * from different generators, so seeding one doesn't settle the other.
 */
#include "core/wq/math_util.h"

#include "engine/values/lists.h"
#include "engine/values/random.h"
#include "fx/actions/kk_random.h"

#include <algorithm>
#include <numeric>

using engine::Vector3;

namespace WqKit::Utils {

double MathUtil::Clamp(double value, double minimum, double maximum) {
    return std::min(maximum, std::max(minimum, value));
}

double MathUtil::Between(double a, double b, double value) {
    return Clamp(value, std::min(a, b), std::max(a, b));
}

double MathUtil::BetweenLoop(int a, int b, int value) {
    const auto [low, high] = std::minmax(a, b);
    return value > high ? low : (value < low ? high : value);
}

Vector3 MathUtil::Lerp(Vector3 a, Vector3 b, float t) {
    const Vector3 step = t < 0 ? a - b : b - a;
    t = std::abs(t);
    if (t <= 2)
        return a + step * t;
    // Beyond 2 the remainder counts: 2.5 lands halfway. An exact multiple such as 4 leaves 0 and
    // is taken as 1, the far end.
    t = std::fmod(t, 2.0f);
    return a + step * (t == 0 ? 1 : t);
}

float MathUtil::AngleBetweenVectors(Vector3 one, Vector3 two) {
    const float lengths = engine::Length(one) * engine::Length(two);
    if (lengths <= 0)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float degrees = std::acos(engine::Clamp(glm::dot(one, two) / lengths, -1, 1)) * engine::kRadiansToDegrees;
    return one.z * two.x - one.x * two.z < 0 ? -degrees : degrees;
}

int MathUtil::RandomByWeight(const std::vector<int>& weights) {
    int draw = KKRandom::Next(std::reduce(weights.begin(), weights.end()));
    for (int i = 0; i < engine::CountOf(weights); ++i) {
        // With weights 2, 3 and 5, a draw of 4 falls to 2, then to -1, and picks index 1.
        draw -= weights[i];
        if (draw < 0)
            return i;
    }
    return engine::CountOf(weights) - 1;
}

void MathUtil::RandomGetMFromN(std::vector<int>& data, std::vector<int>& result) {
    if (data.size() < result.size())
        return;
    // Swaps only move entries about, so the places copied below are distinct.
    for (size_t i = 0; i < result.size(); ++i)
        std::swap(data[i], data[engine::Random::Range(0, engine::CountOf(data))]);
    std::copy_n(data.begin(), result.size(), result.begin());
}

} // namespace WqKit::Utils
