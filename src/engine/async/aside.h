#pragma once

#include "engine/system/application.h"

#include <future>
#include <memory>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {

// Starts `work` on a thread of its own. Where no thread can be had, it is done when its result is first asked for.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunAside(Work work) {
    // Shared, so that a thread that could not start leaves the work whole for the fallback.
    const auto shared = std::make_shared<Work>(std::move(work));
    const auto run = [shared] { return (*shared)(); };
    try {
        return std::async(std::launch::async, [run] {
            Application::MakeRoomInThreadHeap();
            return run();
        });
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, run);
    }
}

} // namespace engine
