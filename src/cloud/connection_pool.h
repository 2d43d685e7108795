#pragma once

// Connections to a store, shared by the threads that answer calls: each takes one for a statement or a transaction and
// gives it back, and a thread inside a transaction finds its own again for every statement of it.

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace cloud {

template <typename Connection>
class ConnectionPool {
public:
    // `open` makes a connection when every one made is taken and fewer than `most` are.
    ConnectionPool(std::function<std::unique_ptr<Connection>()> open, std::size_t most)
        : m_open(std::move(open)), m_most(std::max<std::size_t>(1, most)) {}

    // A connection taken from the pool until it goes out of scope.
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : m_pool(&pool), m_connection(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (m_connection)
                m_pool->GiveBack(std::move(m_connection));
        }

        Connection& operator*() const { return *m_connection; }
        Connection* operator->() const { return m_connection.get(); }
        // Closes a connection that can no longer be trusted instead of giving it back.
        void Discard() {
            m_connection.reset();
            m_pool->Forget();
        }

    private:
        ConnectionPool* m_pool;
        std::unique_ptr<Connection> m_connection;
    };

    // Waits while every connection is taken and no more may be made.
    Lease Take() {
        std::unique_lock lock(m_mutex);
        m_returned.wait(lock, [this] { return !m_idle.empty() || m_made < m_most; });
        if (!m_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(m_idle.back());
            m_idle.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++m_made;
        lock.unlock();
        try {
            return Lease(*this, m_open());
        } catch (...) {
            Forget();
            throw;
        }
    }

    // Keeps a connection made elsewhere, such as the first one, which made the tables.
    void Add(std::unique_ptr<Connection> connection) {
        {
            const std::lock_guard lock(m_mutex);
            ++m_made;
            m_idle.push_back(std::move(connection));
        }
        m_returned.notify_one();
    }

private:
    void GiveBack(std::unique_ptr<Connection> connection) {
        {
            const std::lock_guard lock(m_mutex);
            m_idle.push_back(std::move(connection));
        }
        m_returned.notify_one();
    }

    void Forget() {
        {
            const std::lock_guard lock(m_mutex);
            --m_made;
        }
        m_returned.notify_one();
    }

    std::function<std::unique_ptr<Connection>()> m_open;
    const std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<Connection>> m_idle;
    std::size_t m_made = 0;
};

} // namespace cloud
