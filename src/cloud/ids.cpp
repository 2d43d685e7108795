/*
 * Draws from std::random_device afresh on each call, keeping no state and checking no result
 * against earlier ones.
 */
#include "cloud/ids.h"

#include <fmt/format.h>

#include <random>

namespace cloud {

std::string NewId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string NewTag() {
    // 32 characters, so the remainder below favours none of them.
    static constexpr std::string_view Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device random;
    std::string tag;
    for (int index = 0; index < 8; ++index)
        tag += Letters[random() % Letters.size()];
    return tag;
}

} // namespace cloud
