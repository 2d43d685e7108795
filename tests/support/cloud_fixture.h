#pragma once

#include "cloud/operator.h"
#include "cloud/service.h"
#include "support/test_host.h"
#include "support/test_postgres.h"

#include <gtest/gtest.h>

enum class CloudStore { Sqlite, Postgres };

// Runs the tests of a fixture derived from CloudFixture on both stores.
#define CLOUD_TEST_ON_BOTH_STORES(Fixture)                                                                             \
    INSTANTIATE_TEST_SUITE_P(Stores, Fixture, testing::Values(CloudStore::Sqlite, CloudStore::Postgres),               \
                             [](const testing::TestParamInfo<CloudStore>& info) {                                      \
                                 return info.param == CloudStore::Sqlite ? "Sqlite" : "Postgres";                      \
                             })

// The service on a fresh SQLite file or PostgreSQL database, with a clock the test moves, and players who have signed
// in. A test on PostgreSQL is skipped where no server is named; it then runs on SQLite unseen.
class CloudFixture : public ::testing::TestWithParam<CloudStore> {
public:
    struct Player {
        std::string account;
        std::string token;
        std::string tag;
    };

    CloudFixture();
    void SetUp() override;

    Player Join(const std::string& name);
    cloud::Reply Call(const Player& player, std::string_view operation,
                      const engine::Json& body = engine::Json::Object());
    // A cloud function's answer; a refusal is {"result": "error", ...}.
    engine::Json Function(const Player& player, std::string_view name,
                          const engine::Json& params = engine::Json::Object());
    bool Ok(const Player& player, std::string_view name, const engine::Json& params = engine::Json::Object()) {
        return Function(player, name, params).GetString("result") == "ok";
    }
    // A second way to the same store, as another game or server has.
    std::unique_ptr<cloud::Store> OpenStoreAgain() const;
    // The pushes that the player's game has not taken yet, taking them.
    std::vector<std::string> Pushes(const Player& player);

    std::int64_t now = 1'767'225'600'000; // 2026-01-01 00:00 UTC
    TemporaryFolder folder;
    TestPostgres postgres;
    cloud::Service service;
};
