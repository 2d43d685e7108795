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
