#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace WqKit::Utils {

class MathUtil {
public:
    // The maximum wins when the limits cross.
    static double Clamp(double value, double minimum, double maximum);
    // The limits may come in either order.
    static double Between(double a, double b, double value);
    // A value beyond one limit becomes the other.
    static double BetweenLoop(int a, int b, int value);

    // Goes on past either end, and repeats every two lengths.
    static engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t);
    // In degrees, signed by the turn about the vertical axis.
    static float AngleBetweenVectors(engine::Vector3 one, engine::Vector3 two);

    // An index, drawn in proportion to the weights; the last when all are 0, and -1 when there are none.
    static int RandomByWeight(const std::vector<int>& weights);
    // Fills `result` from distinct places of `data`, which is left shuffled. Does nothing when `data` is too short.
    static void RandomGetMFromN(std::vector<int>& data, std::vector<int>& result);
};

} // namespace WqKit::Utils

using WqKit::Utils::MathUtil;
