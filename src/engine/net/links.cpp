/*
 * Checks an address by its scheme and its bytes alone, without parsing the rest.
 */
#include "engine/net/links.h"

#include "engine/values/strings.h"

#include <algorithm>

namespace engine {
namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
    if (!StartsWithIgnoreCase(address, scheme) || address.size() <= scheme.size() || address[scheme.size()] == '/')
        return false;
    // Unsigned, so that UTF-8 bytes above 0x7F pass.
    return std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

} // namespace

bool IsWebAddress(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

bool IsSafeToOpen(std::string_view address) {
    return IsWebAddress(address) || HasScheme(address, "market://");
}

} // namespace engine
