#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

// Writes the store's price of `payID` into `label` once the store gives it, if the label is still there; `then` hears
// the price as well, for a text that quotes it.
void WritePriceWhenKnown(int payID, const Ref<engine::Text>& label, std::function<void(const std::string&)> then = {});
