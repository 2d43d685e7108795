// The PostgreSQL store under contention, on the server that FERNHOLLOW_TEST_POSTGRES names.

#include "cloud/store.h"
#include "support/test_postgres.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// As many calls as the store has connections, each checking and raising one count, as claims and daily limits do, on a
// machine so busy that each is paused within its transaction: the transactions keep getting in each other's way, and
// every one still commits in the end, none failing its player for that.
TEST(PostgresStore, CallsThatKeepMeetingOverOneRowAllCommit) {
    const TestPostgres postgres;
    if (!postgres.Exists())
        GTEST_SKIP() << "FERNHOLLOW_TEST_POSTGRES names no PostgreSQL server";
    const auto store = cloud::OpenPostgresStore(postgres.Connection());
    store->Run("CREATE TABLE tally (n BIGINT NOT NULL)");
    store->Run("INSERT INTO tally VALUES (0)");

    constexpr int kCalls = 24;
    constexpr int kEach = 4;
    std::atomic<int> failed = 0;
    std::vector<std::thread> calls;
    for (int call = 0; call < kCalls; ++call) {
        calls.emplace_back([&] {
            for (int time = 0; time < kEach; ++time) {
                try {
                    store->Transaction(
                        [&] {
                            const std::int64_t n = store->FindInteger("SELECT n FROM tally").value();
                            std::this_thread::sleep_for(std::chrono::milliseconds(2));
                            store->Run("UPDATE tally SET n = ?", {n + 1});
                        },
                        {"raising the tally", true});
                } catch (const std::exception&) {
                    ++failed;
                }
            }
        });
    }
    for (std::thread& call : calls)
        call.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(store->FindInteger("SELECT n FROM tally"), kCalls * kEach);
}

} // namespace
