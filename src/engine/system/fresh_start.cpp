#include "engine/system/fresh_start.h"

#include "engine/async/dropped_waits.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/values/date_time.h"

#include <mutex>
#include <ranges>
#include <vector>

namespace engine {
namespace {

struct Forgetting {
    std::mutex mutex;
    std::vector<std::function<void()>> forgets;
};

Forgetting& TheForgetting() {
    static auto& forgetting = *new Forgetting;
    return forgetting;
}

} // namespace

void FreshStart::Begin() {
    World::Clear();
    // Their coroutines go while everything that they may touch on their way out is still there.
    DropAllWaits();
    std::vector<std::function<void()>> forgets;
    {
        const std::scoped_lock lock(TheForgetting().mutex);
        forgets = TheForgetting().forgets;
    }
    for (const std::function<void()>& forget : std::views::reverse(forgets))
        forget();
    // What the forgotten systems destroyed on their way out.
    World::Clear();
    DeviceClock::Reset();
    Log::SetObserver({});
}

bool FreshStart::OnEach(std::function<void()> forget) {
    const std::scoped_lock lock(TheForgetting().mutex);
    TheForgetting().forgets.push_back(std::move(forget));
    return true;
}

} // namespace engine
