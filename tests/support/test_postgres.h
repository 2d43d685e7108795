#pragma once

#include <optional>
#include <string>

// A database of its own on the PostgreSQL server that FERNHOLLOW_TEST_POSTGRES names (scripts/test starts one), dropped
// when this object goes. Without that server there is none, and the test that wants one is skipped.
class TestPostgres {
public:
    TestPostgres();
    ~TestPostgres();
    TestPostgres(const TestPostgres&) = delete;
    TestPostgres& operator=(const TestPostgres&) = delete;

    bool Exists() const { return !m_connection.empty(); }
    // The libpq connection string of the database.
    const std::string& Connection() const { return m_connection; }

private:
    std::string m_server;
    std::string m_name;
    std::string m_connection;
};
