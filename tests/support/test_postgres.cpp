/*
 * Creates a randomly named database on the server given by the environment, and drops it again at
 * the end.
 */
#include "support/test_postgres.h"

#include <fmt/format.h>
#include <pqxx/pqxx>

#include <cstdlib>
#include <random>

TestPostgres::TestPostgres() {
    const char* server = std::getenv("FERNHOLLOW_TEST_POSTGRES");
    if (!server || !*server)
        return;
    m_server = server;
    std::random_device random;
    m_name = fmt::format("cloud_test_{:08x}{:08x}", random(), random());
    pqxx::connection connection(m_server);
    // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction.
    pqxx::nontransaction(connection).exec("CREATE DATABASE " + m_name);
    m_connection = m_server + " dbname=" + m_name;
}

TestPostgres::~TestPostgres() {
    if (m_name.empty())
        return;
    try {
        pqxx::connection connection(m_server);
        // FORCE ends connections still open to the database, which would otherwise block the drop.
        pqxx::nontransaction(connection).exec("DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The server has gone with the run that started it.
    }
}
