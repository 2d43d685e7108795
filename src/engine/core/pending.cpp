/*
 * Logs a feature's name on its first call only, remembering it in a set that is never destroyed.
 */
#include "engine/core/pending.h"

#include "engine/log.h"

#include <set>
#include <string>

namespace engine {

void Pending(std::string_view feature) {
    static auto& noted = *new std::set<std::string, std::less<>>;
    if (noted.contains(feature))
        return;
    noted.emplace(feature);
    Log::Info("not built yet: {}", feature);
}

} // namespace engine
