/*
 * Compares, wraps and smooths single numbers and angles. PingPong and DeltaAngle rest on Repeat,
 * and LerpAngle on DeltaAngle. SmoothDamp keeps nothing between steps, so the caller must hand
 * back the same velocity each time.
 */
#include "engine/math/scalar.h"

#include <glm/gtc/noise.hpp>

#include <limits>

namespace engine {

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor lets 0 match 0, where the relative tolerance is 0 and the strict comparison would
    // fail.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards: -30 in 360 gives 330. The clamp catches rounding at
    // the edges.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 gives 20, and from 10 to 350 gives 340 - 360 = -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float push = (velocity + stiffness * offset) * deltaTime;
    const float nextOffset = (offset + push) * decay;
    // A change of sign means the step passed the target, so it stops there instead of swinging
    // back.
    if (nextOffset * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * push) * decay;
    return target + nextOffset;
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

} // namespace engine
