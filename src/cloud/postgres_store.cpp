#include "cloud/schema.h"
#include "cloud/store.h"

#include "engine/values/encoding.h"

#include <pqxx/pqxx>

#include <optional>

namespace cloud {
namespace {

constexpr const char* Channel = "fernhollow_cloud";
constexpr int SerialisationRetries = 8;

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

// Hears the other servers' announcements on the store's connection.
class Announcements final : public pqxx::notification_receiver {
public:
    explicit Announcements(pqxx::connection_base& connection) : notification_receiver(connection, Channel) {}
    void operator()(const std::string&, int) override { heard = true; }
    bool heard = false;
};

// Several servers may share the database. Each call's transaction is serialisable and tried again when another
// server's got in its way, so that two servers never both pass a check that only one should.
class PostgresStore final : public Store {
public:
    explicit PostgresStore(const std::string& connection) : m_connection(connection), m_announcements(m_connection) {
        pqxx::work work(m_connection);
        work.exec("SELECT pg_advisory_xact_lock(7226)"); // two servers starting at once create the tables once
        for (const std::string& statement : SchemaStatements(Dialect::Postgres))
            work.exec(statement);
        work.commit();
    }

    std::vector<Row> Run(std::string_view sql, const std::vector<Value>& parameters) override {
        std::vector<Parameter> converted;
        for (const Value& value : parameters)
            converted.push_back(ToParameter(value));
        const auto run = [&](pqxx::transaction_base& transaction) {
            return transaction.exec_params(Numbered(sql), pqxx::prepare::make_dynamic_params(converted));
        };
        pqxx::result result;
        if (m_work) {
            result = run(*m_work);
        } else {
            pqxx::nontransaction single(m_connection);
            result = run(single);
        }
        std::vector<Row> rows;
        for (const pqxx::row& row : result) {
            Row& read = rows.emplace_back();
            for (const pqxx::field& field : row)
                read.values.push_back(ReadField(field));
        }
        return rows;
    }

    void Transaction(const std::function<void()>& work) override {
        if (m_work)
            return work();
        for (int attempt = 1;; ++attempt) {
            try {
                m_work.emplace(m_connection);
                m_work->exec("SET TRANSACTION ISOLATION LEVEL SERIALIZABLE");
                work();
                m_work->commit();
                m_work.reset();
                return;
            } catch (const pqxx::serialization_failure&) {
                m_work.reset();
                if (attempt == SerialisationRetries)
                    throw;
            } catch (...) {
                m_work.reset();
                throw;
            }
        }
    }

    void Announce() override {
        pqxx::nontransaction notify(m_connection);
        notify.exec(std::string("NOTIFY ") + Channel);
    }

    bool HearsAnnouncements() const override { return true; }

    bool AwaitAnnouncement(int milliseconds) override {
        m_announcements.heard = false;
        if (m_connection.get_notifs() == 0 && milliseconds > 0)
            m_connection.await_notification(milliseconds / 1000, (milliseconds % 1000) * 1000);
        return std::exchange(m_announcements.heard, false);
    }

private:
    pqxx::connection m_connection;
    Announcements m_announcements;
    std::optional<pqxx::work> m_work;
};

} // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& connection) {
    return std::make_unique<PostgresStore>(connection);
}

} // namespace cloud
