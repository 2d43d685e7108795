#pragma once

#include <string_view>

namespace engine {

// Marks an operation that is declared but not built yet, as "area: feature". Noted in the log once per feature.
void Pending(std::string_view feature);

} // namespace engine
