#include "cloud/connection_pool.h"
#include "cloud/schema.h"
#include "cloud/store.h"

#include "engine/log.h"
#include "engine/values/encoding.h"

#include <pqxx/pqxx>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace cloud {
namespace {

constexpr const char* Channel = "fernhollow_cloud";
// A transaction that another got in the way of is tried again, for as long as this from its first try: a player's call
// fails for that only where the contention never lets up, well within the 30 seconds that the game waits for an
// answer. A busy machine that pauses the transactions in their work keeps them meeting for far longer than a count of
// tries would cover.
constexpr auto TriedAgainFor = std::chrono::seconds(3);
// Before each try again, a random wait of up to the first, twice as long as before each time, up to the most: the
// transactions that met spread out over more time at each meeting, until they no longer meet.
constexpr std::chrono::microseconds FirstWaitBetweenTries(500);
constexpr std::chrono::microseconds MostWaitBetweenTries = std::chrono::milliseconds(64);

// One parameter as libpq takes it: text, or null. Bytes go as bytea's hexadecimal text.
struct Parameter {
    std::optional<std::string> text;
};

Parameter ToParameter(const Value& value) {
    struct Visitor {
        Parameter operator()(std::monostate) const { return {}; }
        Parameter operator()(std::int64_t number) const { return {std::to_string(number)}; }
        Parameter operator()(double number) const { return {fmt::format("{}", number)}; }
        Parameter operator()(const std::string& text) const { return {text}; }
        Parameter operator()(const Blob& bytes) const { return {"\\x" + engine::ToHex(bytes)}; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace
} // namespace cloud

namespace pqxx {

template <>
struct string_traits<cloud::Parameter> {
    static constexpr const char* name() noexcept { return "cloud::Parameter"; }
    static constexpr bool has_null() noexcept { return true; }
    static bool is_null(const cloud::Parameter& parameter) { return !parameter.text; }
    static cloud::Parameter null() { return {}; }
    static void from_string(const char* text, cloud::Parameter& parameter) { parameter.text = text; }
    static std::string to_string(const cloud::Parameter& parameter) { return parameter.text.value_or(""); }
};

} // namespace pqxx

namespace cloud {
namespace {

// The statements' `?` become PostgreSQL's numbered `$1`, `$2`, ... (the statements hold no `?` inside a quotation).
std::string Numbered(std::string_view sql) {
    std::string numbered;
    int index = 0;
    for (const char character : sql) {
        if (character == '?')
            numbered += "$" + std::to_string(++index);
        else
            numbered += character;
    }
    return numbered;
}

constexpr pqxx::oid Int2 = 21, Int4 = 23, Int8 = 20, Bool = 16, Float4 = 700, Float8 = 701, Bytea = 17;

Value ReadField(const pqxx::field& field) {
    if (field.is_null())
        return {};
    switch (field.type()) {
    case Int2:
    case Int4:
    case Int8: return field.as<std::int64_t>();
    case Bool: return std::int64_t{field.as<bool>()};
    case Float4:
    case Float8: return field.as<double>();
    case Bytea: {
        const pqxx::binarystring bytes(field);
        return Blob(bytes.begin(), bytes.end());
    }
    default: return std::string(field.c_str(), field.size());
    }
}

// Hears the other servers' announcements, on a connection of its own.
class Announcements final : public pqxx::notification_receiver {
public:
    explicit Announcements(pqxx::connection_base& connection) : notification_receiver(connection, Channel) {}
    void operator()(const std::string&, int) override { heard = true; }
    bool heard = false;
};

using Serialisable = pqxx::transaction<pqxx::isolation_level::serializable>;
using ReadCommitted = pqxx::transaction<pqxx::isolation_level::read_committed>;

// A connection of the pool, with the statements that it has prepared and the transaction that it is in.
struct Connection {
    explicit Connection(const std::string& options) : link(options) {}

    // The name of `sql` prepared on this connection, or empty when it has prepared as many as it keeps.
    std::string Prepared(std::string_view sql) {
        const auto found = prepared.find(sql);
        if (found != prepared.end())
            return found->second;
        if (prepared.size() >= MostPrepared)
            return {};
        std::string name = "s" + std::to_string(prepared.size());
        link.prepare(name, Numbered(sql));
        prepared.emplace(std::string(sql), name);
        return name;
    }

    static constexpr std::size_t MostPrepared = 256;

    pqxx::connection link;
    std::map<std::string, std::string, std::less<>> prepared;
    std::unique_ptr<pqxx::transaction_base> work;
    bool inNumberOrder = false;
    // Written once the transaction has committed.
    std::vector<std::pair<std::string, std::vector<Value>>> afterwards;
};

// Several servers may share the database, and each answers calls on several threads, with a connection apiece from
// a pool. Each call's transaction is serialisable and tried again when another's got in its way, so that two calls
// never both pass a check that only one should.
class PostgresStore final : public Store {
public:
    explicit PostgresStore(const std::string& options)
        : m_pool([options] { return std::make_unique<Connection>(options); }, MostConnections),
          m_listening(options),
          m_announcements(m_listening) {
        auto first = std::make_unique<Connection>(options);
        pqxx::work work(first->link);
        work.exec("SELECT pg_advisory_xact_lock(7226)"); // two servers starting at once create the tables once
        for (const std::string& statement : SchemaStatements(Dialect::Postgres))
            work.exec(statement);
        work.commit();
        m_pool.Add(std::move(first));
    }

    std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters) override {
        if (Connection* current = Current())
            return Execute(*current, *current->work, sql, parameters);
        auto lease = m_pool.Take();
        try {
            pqxx::nontransaction single(lease->link);
            return Execute(*lease, single, sql, parameters);
        } catch (const pqxx::broken_connection&) {
            lease.Discard();
            throw;
        }
    }

    void Transaction(const std::function<void()>& work, const Kind& kind) override {
        if (Current())
            return work();
        auto lease = m_pool.Take();
        Connection& connection = *lease;
        const InTransaction inside(this, &connection);
        const auto began = std::chrono::steady_clock::now();
        std::chrono::microseconds mostWait = FirstWaitBetweenTries;
        for (;;) {
            try {
                if (kind.checks)
                    connection.work = std::make_unique<Serialisable>(connection.link);
                else
                    connection.work = std::make_unique<ReadCommitted>(connection.link);
                // A kind of work that has added news waits for its turn before it reads anything, so that it reads
                // what the one before it wrote and does not have to start again.
                connection.inNumberOrder = !kind.name.empty() && AddsNews(kind.name);
                connection.afterwards.clear();
                if (connection.inNumberOrder)
                    connection.work->exec(NewsTurn);
                work();
                if (connection.inNumberOrder && !kind.name.empty())
                    LearnAddsNews(kind.name);
                connection.work->commit();
                connection.work.reset();
                // The transaction stands whether or not these are written.
                auto afterwards = std::exchange(connection.afterwards, {});
                try {
                    if (!afterwards.empty()) {
                        // What no check reads is worth no wait for the disk: a crash of the database could lose
                        // these, and nothing that a call answered.
                        ReadCommitted relaxed(connection.link);
                        relaxed.exec("SET LOCAL synchronous_commit TO off");
                        for (const auto& [sql, parameters] : afterwards)
                            Execute(connection, relaxed, sql, parameters);
                        relaxed.commit();
                    }
                } catch (const std::exception& error) {
                    engine::Log::Warning("[cloud] a write after a transaction was lost: {}", error.what());
                }
                return;
            } catch (const pqxx::transaction_rollback&) {
                // A serialisation failure, or a deadlock that the database broke: the other went on, and this tries
                // again from the start, a moment later so that the two do not meet again.
                connection.work.reset();
                if (std::chrono::steady_clock::now() - began >= TriedAgainFor)
                    throw;
                thread_local std::minstd_rand random(std::random_device{}());
                std::this_thread::sleep_for(std::chrono::microseconds(random() % mostWait.count()));
                mostWait = std::min(2 * mostWait, MostWaitBetweenTries);
            } catch (const pqxx::broken_connection&) {
                connection.work.reset();
                lease.Discard();
                throw;
            } catch (...) {
                connection.work.reset();
                throw;
            }
        }
    }

    void KeepNumbersInCommitOrder(std::string_view owner) override {
        Connection* current = Current();
        if (!current)
            return;
        if (!owner.empty()) {
            // Only the owner's own rows wait for each other, from here on.
            Execute(*current, *current->work, "SELECT pg_advisory_xact_lock(7227, hashtext(?))", {std::string(owner)});
            return;
        }
        if (!std::exchange(current->inNumberOrder, true))
            current->work->exec(NewsTurn);
    }

    void WriteAfterwards(std::string_view sql, const std::vector<Value>& parameters) override {
        if (Connection* current = Current())
            current->afterwards.emplace_back(std::string(sql), parameters);
        else
            Run(sql, parameters);
    }

    bool AddsNews(std::string_view kind) {
        const std::lock_guard lock(m_kindsInUse);
        return m_kindsAddingNews.contains(kind);
    }

    void LearnAddsNews(std::string_view kind) {
        const std::lock_guard lock(m_kindsInUse);
        if (m_kindsAddingNews.size() < MostKinds)
            m_kindsAddingNews.emplace(kind);
    }

    void Announce() override {
        // Within a transaction the announcement goes out as it commits, and not at all if it does not.
        if (Connection* current = Current()) {
            current->work->exec(std::string("NOTIFY ") + Channel);
            return;
        }
        auto lease = m_pool.Take();
        pqxx::nontransaction notify(lease->link);
        notify.exec(std::string("NOTIFY ") + Channel);
    }

    bool HearsAnnouncements() const override { return true; }

    bool AwaitAnnouncement(int milliseconds) override {
        const std::lock_guard lock(m_listeningInUse);
        m_announcements.heard = false;
        if (m_listening.get_notifs() == 0 && milliseconds > 0)
            m_listening.await_notification(milliseconds / 1000, (milliseconds % 1000) * 1000);
        return std::exchange(m_announcements.heard, false);
    }

private:
    static constexpr std::size_t MostConnections = 24;
    // Held to the end of a transaction that adds to the rooms or their news: one such transaction at a time. Only
    // those write to the rooms' news, and nobody's reading waits for it. Taken first, it comes before the snapshot
    // that a serialisable transaction reads, which its first query fixes.
    static constexpr const char* NewsTurn = "LOCK TABLE chat_events IN SHARE ROW EXCLUSIVE MODE";
    static constexpr std::size_t MostKinds = 256;

    static std::vector<Row> Execute(Connection& connection, pqxx::transaction_base& transaction, std::string_view sql,
                                    const std::vector<Value>& parameters) {
        std::vector<Parameter> converted;
        converted.reserve(parameters.size());
        for (const Value& value : parameters)
            converted.push_back(ToParameter(value));
        const std::string name = connection.Prepared(sql);
        const auto values = pqxx::prepare::make_dynamic_params(converted);
        const pqxx::result result =
            name.empty() ? transaction.exec_params(Numbered(sql), values) : transaction.exec_prepared(name, values);
        std::vector<Row> rows;
        rows.reserve(result.size());
        for (const pqxx::row& row : result) {
            Row& read = rows.emplace_back();
            read.values.reserve(row.size());
            for (const pqxx::field& field : row)
                read.values.push_back(ReadField(field));
        }
        return rows;
    }

    // The connection whose transaction this thread is in, for the statements of that transaction.
    Connection* Current() const {
        for (const auto& [store, connection] : t_inTransaction) {
            if (store == this)
                return connection;
        }
        return nullptr;
    }

    struct InTransaction {
        InTransaction(const PostgresStore* store, Connection* connection) : store(store) {
            t_inTransaction.emplace_back(store, connection);
        }
        ~InTransaction() {
            std::erase_if(t_inTransaction, [this](const auto& entry) { return entry.first == store; });
        }
        const PostgresStore* store;
    };

    static thread_local std::vector<std::pair<const PostgresStore*, Connection*>> t_inTransaction;

    ConnectionPool<Connection> m_pool;
    std::mutex m_kindsInUse;
    std::set<std::string, std::less<>> m_kindsAddingNews;
    std::mutex m_listeningInUse;
    pqxx::connection m_listening;
    Announcements m_announcements;
};

thread_local std::vector<std::pair<const PostgresStore*, Connection*>> PostgresStore::t_inTransaction;

} // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connection) {
    return std::make_unique<PostgresStore>(connection);
}

} // namespace cloud
