#pragma once

#include "game/facts/fact.h"

#include <string>

namespace facts {

// The platform has told of a share that the player completed, with the payload that the share carried.
struct Shared {
    std::string payload;
};

inline constinit Fact<Shared> OnShared;

} // namespace facts
