#pragma once

#include "game/facts/fact.h"

#include <string>

namespace facts {

// The player has watched a rewarded advert to its end, and its reward is given.
struct AdvertWatched {};

inline constinit Fact<AdvertWatched> OnAdvertWatched;

// The player has bought something: an object of a shop of the garden or of the elves' book, or a pack paid for with
// money, which has been delivered.
struct Purchased {
    // The object's name, or the pack's save id.
    std::string what;
    bool paidPack = false;
};

inline constinit Fact<Purchased> OnPurchased;

} // namespace facts
