#pragma once

#include "cloud/operator.h"
#include "cloud/service.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

// The service on a fresh SQLite file, with a clock the test moves, and players who have signed in.
class CloudFixture : public ::testing::Test {
public:
    struct Player {
        std::string account;
        std::string token;
        std::string tag;
    };

    CloudFixture();

    Player Join(const std::string& name);
    cloud::Reply Call(const Player& player, std::string_view operation,
                      const engine::Json& body = engine::Json::Object());
    // A cloud function's answer; a refusal is {"result": "error", ...}.
    engine::Json Function(const Player& player, std::string_view name,
                          const engine::Json& params = engine::Json::Object());
    bool Ok(const Player& player, std::string_view name, const engine::Json& params = engine::Json::Object()) {
        return Function(player, name, params).GetString("result") == "ok";
    }
    // The pushes that the player's game has not taken yet, taking them.
    std::vector<std::string> Pushes(const Player& player);

    std::int64_t now = 1'767'225'600'000; // 2026-01-01 00:00 UTC
    TemporaryFolder folder;
    cloud::Service service;
};
