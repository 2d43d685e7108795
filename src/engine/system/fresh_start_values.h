#pragma once

#include "engine/system/fresh_start.h"

namespace engine {

// Registers statics to be given back, at every fresh start, the values that they hold now. From the namespace of the
// file that owns them, that is the values that they begin the program with:
//
//     const bool registered = RestoredAtFreshStart(Shop::Items, Shop::isOpen);
template <class... Statics>
bool RestoredAtFreshStart(Statics&... statics) {
    return FreshStart::OnEach([&statics..., ... initial = statics] { ((statics = initial), ...); });
}

} // namespace engine
