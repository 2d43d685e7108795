/*
 * Keeps one process-wide count of the AtWork objects alive, so scopes may nest and threads may
 * overlap.
 */
#include "engine/async/at_work.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> atWork = 0;

} // namespace

AtWork::AtWork() {
    atWork.fetch_add(1, std::memory_order_relaxed);
}

AtWork::~AtWork() {
    atWork.fetch_sub(1, std::memory_order_relaxed);
}

bool AtWork::Anyone() {
    return atWork.load(std::memory_order_relaxed) > 0;
}

} // namespace engine
