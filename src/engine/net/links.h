#pragma once

#include <string_view>

namespace engine {

// An http or https address with a host, and without blanks or control characters.
bool IsWebAddress(std::string_view address);

// A web address or a link into an app store: the only kinds that may be handed to another program to open.
bool IsSafeToOpen(std::string_view address);

} // namespace engine
