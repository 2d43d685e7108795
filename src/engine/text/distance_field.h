#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Turns an anti-aliased shape into the distance of each pixel from the shape's edge: 128 on the
// edge, rising to 255 at `spread` pixels inside and falling to 0 at `spread` pixels outside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height, float spread);

} // namespace engine
