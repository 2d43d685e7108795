#pragma once

#include "engine/async/waits.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// A list of items that several threads work through together, each taking the next one that none has taken yet. The
// thread that wants the results takes a share too: `Finish` takes whatever is left, and then waits only for the items
// that others have begun, never for a thread that has yet to start, however late a busy processor lets it begin.
// Helpers hold the list by a shared_ptr: one that comes after everything is taken finds nothing to do, and the list
// lives until the last of them lets go of it.
template <class Item, class Result>
class SharedWork {
public:
    explicit SharedWork(std::vector<Item> items) : m_items(std::move(items)), m_results(m_items.size()) {}
    SharedWork(const SharedWork&) = delete;
    SharedWork& operator=(const SharedWork&) = delete;

    // Takes items one at a time until none is left, making the result of each with `make(item)`.
    template <class Make>
    void Help(const Make& make) {
        for (std::size_t i = m_next++; i < m_items.size(); i = m_next++)
            Do(i, make);
    }

    // Takes items only while `willTake(item)` agrees, and leaves the rest to others. Gives the first item that it
    // left, or none when there was none left to take.
    template <class WillTake, class Make>
    std::optional<Item> HelpWhile(const WillTake& willTake, const Make& make) {
        for (std::size_t i = m_next.load(); i < m_items.size();) {
            if (!willTake(m_items[i]))
                return m_items[i];
            if (m_next.compare_exchange_weak(i, i + 1)) {
                Do(i, make);
                i = m_next.load();
            }
        }
        return std::nullopt;
    }

    // For the one thread that wants the results, once: takes whatever none has taken, waits for the items that are
    // being made elsewhere, and gives the results in the order of the items. Where an item failed, its failure is
    // thrown here instead, once every other item is done. A wait is kept among the `Waits` as `what`.
    template <class Make>
    std::vector<Result> Finish(const char* what, const Make& make) {
        Help(make);
        if (m_done.load() < m_items.size()) {
            const Waits::Timed timed(what);
            for (std::size_t seen = m_done.load(); seen < m_items.size(); seen = m_done.load())
                m_done.wait(seen);
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
        return std::move(m_results);
    }

private:
    template <class Make>
    void Do(std::size_t i, const Make& make) {
        try {
            m_results[i] = make(m_items[i]);
        } catch (...) {
            const std::scoped_lock lock(m_failureMutex);
            if (!m_failure)
                m_failure = std::current_exception();
        }
        if (++m_done == m_items.size())
            m_done.notify_all();
    }

    const std::vector<Item> m_items;
    std::vector<Result> m_results;
    std::atomic<std::size_t> m_next = 0;
    std::atomic<std::size_t> m_done = 0;
    std::mutex m_failureMutex;
    std::exception_ptr m_failure;
};

} // namespace engine
