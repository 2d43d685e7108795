#pragma once

#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

// What a hit comes from. A hit may carry several flags, and must then meet the rules of each.
enum class ElimSource {
    None = 0,      // A blocker's own mechanism.
    Undefined = 1, // A special piece that is swapped or tapped.
    Match = 2,
    Side = 4, // An elimination next door.
    Bomb = 8,
    FireWork = 16,
    Spoon = 32,
    ColorBomb = 64,
    Umbrella = 128,
    Lawnmower = 256,
};

constexpr ElimSource operator|(ElimSource a, ElimSource b) {
    return static_cast<ElimSource>(ToInt(a) | ToInt(b));
}

// Whether the two share a flag.
constexpr bool Has(ElimSource keys, ElimSource flags) {
    return (ToInt(keys) & ToInt(flags)) != 0;
}

// The element whose end caused a side elimination.
struct SideElimData {
    ElementColor color = ElementColor::None;
    GridPosition pos;
};

} // namespace match3
