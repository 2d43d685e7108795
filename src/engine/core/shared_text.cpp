/*
 * Interns texts in a mutex-guarded set whose nodes never move, so a returned reference stays valid
 * while others add texts.
 */
#include "engine/core/shared_text.h"

#include <mutex>
#include <set>

namespace engine {

const std::string& SharedText(std::string_view text) {
    if (text.empty())
        return kNoText;
    static std::mutex lock;
    static auto* const kept = new std::set<std::string, std::less<>>;
    const std::scoped_lock held(lock);
    auto found = kept->find(text);
    if (found == kept->end())
        found = kept->emplace(text).first;
    return *found;
}

} // namespace engine
