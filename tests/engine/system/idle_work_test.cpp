#include "engine/system/idle_work.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

// Work waits for a frame that leaves room, runs once in the order given, and what it asks for waits for the next.
TEST(IdleWork, WaitsForRoomAndRunsOnce) {
    engine::RunIdleWork(engine::kIdleRoom); // whatever others left
    std::vector<int> done;
    engine::WhenIdle([&] {
        done.push_back(1);
        engine::WhenIdle([&] { done.push_back(3); });
    });
    engine::WhenIdle([&] { done.push_back(2); });

    engine::RunIdleWork(engine::kIdleRoom - 1ms);
    engine::RunIdleWork(-5ms); // a late frame
    EXPECT_TRUE(done.empty());
    engine::RunIdleWork(engine::kIdleRoom);
    EXPECT_EQ(done, (std::vector{1, 2}));
    engine::RunIdleWork(16ms);
    EXPECT_EQ(done, (std::vector{1, 2, 3}));
    engine::RunIdleWork(16ms);
    EXPECT_EQ(done, (std::vector{1, 2, 3}));
}

// Where no frame leaves room, work still runs: after the first frame, once it has waited long, that leaves as much as
// the roomiest frame while it waited, and later after any frame.
TEST(IdleWork, RunsAnywayAfterWaitingLong) {
    using engine::kLongestIdleWait;
    engine::RunIdleWork(engine::kIdleRoom);
    int done = 0;
    const auto asked = std::chrono::steady_clock::now();
    engine::WhenIdle([&] { ++done; });
    engine::RunIdleWork(2ms, asked + 1s);
    engine::RunIdleWork(5ms, asked + 2s); // the roomiest
    engine::RunIdleWork(1ms, asked + 3s);
    engine::RunIdleWork(4ms, asked + kLongestIdleWait + 1s);
    EXPECT_EQ(done, 0);
    engine::RunIdleWork(5ms, asked + kLongestIdleWait + 2s);
    EXPECT_EQ(done, 1);

    const auto again = std::chrono::steady_clock::now();
    engine::WhenIdle([&] { ++done; });
    engine::RunIdleWork(6ms, again + 1s);
    engine::RunIdleWork(-3ms, again + kLongestIdleWait + 1s);
    engine::RunIdleWork(5ms, again + 2 * kLongestIdleWait - 1s);
    EXPECT_EQ(done, 1);
    engine::RunIdleWork(-3ms, again + 2 * kLongestIdleWait + 1s); // a late frame, after waiting twice as long
    EXPECT_EQ(done, 2);
}
