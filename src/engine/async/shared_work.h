#pragma once

#include "engine/async/own_work.h"
#include "engine/async/waits.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// A list of items that several threads work through together, each taking the next one that none has taken yet. The
// thread that wants the results takes a share too: `Finish` takes whatever is left, and then waits only for the items
// that others have begun, never for a thread that has yet to start, however late a busy processor lets it begin; an
// item begun elsewhere that is quick to make it makes again rather than wait for a thread that may stand paused.
// Helpers hold the list by a shared_ptr: one that comes after everything is taken finds nothing to do, and the list
// lives until the last of them lets go of it. What the game's thread makes itself is kept among its `OwnWork` as
// `made`.
template <class Item, class Result>
class SharedWork {
public:
    explicit SharedWork(std::vector<Item> items, const char* made = "work shared with helpers")
        : m_made(made),
          m_items(std::move(items)),
          m_results(m_items.size()),
          m_isDone(std::make_unique<std::atomic<bool>[]>(m_items.size())) {}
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

    // For the one thread that wants the results, once: takes whatever none has taken, makes again each item begun
    // elsewhere and not yet made for which `remake(item)` holds, waits for the other items that are being made
    // elsewhere, and gives the results in the order of the items. Where an item failed, its failure is thrown here
    // instead, once every other item is done. A wait is kept among the `Waits` as `what`.
    template <class Make, class Remake>
    std::vector<Result> Finish(const char* what, const Make& make, const Remake& remake) {
        Help(make);
        std::vector<Result> results(m_items.size());
        std::vector<bool> isRemade(m_items.size());
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (m_isDone[i].load() || !remake(m_items[i]))
                continue;
            try {
                const OwnWork::Timed timed(m_made);
                results[i] = make(m_items[i]);
                isRemade[i] = true;
            } catch (...) {
                Fail();
            }
        }
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (isRemade[i])
                continue;
            AwaitItem(what, i);
            results[i] = std::move(m_results[i]);
        }
        if (const std::exception_ptr failure = Failure())
            std::rethrow_exception(failure);
        return results;
    }
    template <class Make>
    std::vector<Result> Finish(const char* what, const Make& make) {
        return Finish(what, make, [](const Item&) { return false; });
    }

    // Whether every item is made, by whichever threads, or has failed.
    bool IsDone() const { return m_done.load() == m_items.size(); }
    // For the one thread that wants the results, once, where lasting helpers take every item: waits for each that
    // is not made yet, making none itself, and gives the results in the order of the items, or throws the first
    // failure. A wait is kept among the `Waits` as `what`.
    std::vector<Result> Await(const char* what) {
        std::vector<Result> results(m_items.size());
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            AwaitItem(what, i);
            results[i] = std::move(m_results[i]);
        }
        if (const std::exception_ptr failure = Failure())
            std::rethrow_exception(failure);
        return results;
    }

private:
    template <class Make>
    void Do(std::size_t i, const Make& make) {
        try {
            const OwnWork::Timed timed(m_made);
            m_results[i] = make(m_items[i]);
        } catch (...) {
            Fail();
        }
        m_isDone[i] = true;
        ++m_done;
        m_done.notify_all();
    }

    void AwaitItem(const char* what, std::size_t i) {
        if (m_isDone[i].load())
            return;
        const Waits::Timed timed(what);
        for (std::size_t seen = m_done.load(); !m_isDone[i].load(); seen = m_done.load())
            m_done.wait(seen);
    }

    void Fail() {
        const std::scoped_lock lock(m_failureMutex);
        if (!m_failure)
            m_failure = std::current_exception();
    }

    std::exception_ptr Failure() {
        const std::scoped_lock lock(m_failureMutex);
        return m_failure;
    }

    const char* const m_made;
    const std::vector<Item> m_items;
    std::vector<Result> m_results;
    const std::unique_ptr<std::atomic<bool>[]> m_isDone; // by item, once its result or failure is in
    std::atomic<std::size_t> m_next = 0;
    std::atomic<std::size_t> m_done = 0; // counts the items done, for waiting on
    std::mutex m_failureMutex;
    std::exception_ptr m_failure;
};

} // namespace engine
