#pragma once

#include <string_view>
#include <vector>

namespace engine {

// A value over time, given by keys with slopes and smooth between them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);
    // Keys apart by ";", each "time,value" (slopes follow the neighbours), "time,value,slope" or
    // "time,value,in,out". Also one number for a constant, or the name of an ease for its shape over 0..1.
    static Curve FromField(std::string_view text);

    // Holds the first and last value outside the keys; 0 without any.
    float Evaluate(float time) const;
    // The time of the last key.
    float Duration() const { return m_keys.empty() ? 0 : m_keys.back().time; }
    bool IsEmpty() const { return m_keys.empty(); }

    const std::vector<Key>& Keys() const { return m_keys; }
    void AddKey(Key key);

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys; // by time
};

} // namespace engine
