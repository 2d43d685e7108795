#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A colour that changes along 0..1; white without any stops.
class Gradient {
public:
    struct Stop {
        float at = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    Gradient() = default;
    Gradient(Color color) : m_stops{{0, color}} {}
    Gradient(Color from, Color to) : m_stops{{0, from}, {1, to}} {}
    // Colours apart by ";", evenly spaced unless given a place: "#fff0; 0.2 #fff; #f800".
    static Gradient FromField(std::string_view text);

    Color Evaluate(float at) const;

    bool operator==(const Gradient&) const = default;

private:
    std::vector<Stop> m_stops;
};

} // namespace engine
