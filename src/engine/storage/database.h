#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    // The file's content is at fault, rather than the disk or the rights to it.
    bool IsDamage() const;

private:
    int m_code;
};

// An open SQLite file. Every failure is a DatabaseError.
class Database {
public:
    using Blob = std::vector<std::uint8_t>;
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    struct Row {
        std::vector<Value> values;

        std::int64_t Integer(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }
    };

    enum class Access { ReadWrite, ReadOnly };

    // Opens the file and checks that it is sound. ReadWrite creates a missing one.
    Database(const std::filesystem::path& file, Access access);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Runs one statement with `parameters` bound to its question marks. The statements run most are kept prepared.
    std::vector<Row> Run(const char* sql, const std::vector<Value>& parameters = {});

    // Everything that `work` writes is stored, or nothing is.
    void Transaction(const std::function<void()>& work);

    // From now on the journal is copied into the file on a thread of its own as it grows, with a connection of its
    // own, so that no commit waits for that copy or for the disk. The copies are SQLite's checkpoints, each safe from a
    // kill. Where that connection cannot be had, commits go on copying as before.
    void CheckpointInTheBackground();

    // Keeps no more than this many kibibytes of the file's pages in memory, where SQLite keeps some two thousand: for a
    // file whose content the caller holds in memory as it is, and reads once.
    void LimitPageCache(int kibibytes);

    // Renames a damaged file, with its journal, to a name that is not taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

private:
    // Prepared statements by their text, finalized before the file is closed.
    class Statements {
    public:
        Statements() = default;
        Statements(Statements&& other) noexcept : m_prepared(std::exchange(other.m_prepared, {})) {}
        Statements& operator=(Statements&& other) noexcept;
        ~Statements();

        sqlite3_stmt* Find(const std::string& sql) const;
        // False when it is not kept, and is the caller's to finalize.
        bool Keep(const std::string& sql, sqlite3_stmt* statement);

    private:
        void FinalizeAll();

        static constexpr std::size_t MostKept = 128;
        std::unordered_map<std::string, sqlite3_stmt*> m_prepared;
    };

    class Checkpointer;

    // The statement, and whether it is kept.
    std::pair<sqlite3_stmt*, bool> Prepare(const char* sql);
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    Statements m_statements;                      // after the handle, so that it goes first
    std::unique_ptr<Checkpointer> m_checkpointer; // goes first, while the file is still open here
};

} // namespace engine
