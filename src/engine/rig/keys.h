#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/ease.h"

namespace engine {

// One key as a clip writes it: "value" or "place: value", then perhaps the name of the ease that leads to it.
struct KeyText {
    float at = 0; // fraction of the clip
    std::string_view value;
    std::optional<Ease> ease;
};

// Splits keys at ";". Those without a place are spread evenly between those that have one.
std::vector<KeyText> ParseKeys(std::string_view text);

// A number over the course of a clip. Without an ease it flows through its keys and never overshoots them.
class Keys {
public:
    void Add(float at, float value, std::optional<Ease> ease) { m_keys.push_back({at, value, 0, ease}); }
    // Call once, after the last key.
    void Smooth();

    float Evaluate(float at) const;
    float LargestMagnitude() const;

private:
    struct Key {
        float at;
        float value;
        float slope;
        std::optional<Ease> ease;
    };

    std::vector<Key> m_keys;
};

} // namespace engine
