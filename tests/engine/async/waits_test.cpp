#include "engine/async/waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using engine::Waits;

// A wait that finds its result ready is no wait, one on another thread is not the game's, and one that blocks the
// game's thread is kept by its place, the longest first, and counted in the frame's figures.
TEST(Waits, KeepsOnlyTheGameThreadsWaitsThatBlock) {
    Waits::Forget();
    (void)Waits::TakeSince();
    ASSERT_TRUE(Waits::IsGameThread());

    std::promise<int> ready;
    ready.set_value(1);
    std::future<int> readyResult = ready.get_future();
    EXPECT_EQ(Waits::Get("ready", readyResult), 1);

    std::thread([] {
        EXPECT_FALSE(Waits::IsGameThread());
        const Waits::Timed timed("elsewhere");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }).join();

    std::future<int> slow = std::async(std::launch::async, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 2;
    });
    EXPECT_EQ(Waits::Get("slow", slow), 2);
    {
        const Waits::Timed timed("short");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    const std::vector<Waits::Place> places = Waits::Places();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].what, "slow");
    EXPECT_GE(places[0].longestMs, 15);
    EXPECT_EQ(places[1].what, "short");
    EXPECT_EQ(places[1].count, 1);

    const Waits::Since since = Waits::TakeSince();
    EXPECT_EQ(since.longest, "slow");
    EXPECT_NEAR(since.totalMs, places[0].totalMs + places[1].totalMs, 1e-9);
    EXPECT_EQ(Waits::TakeSince().totalMs, 0);
}

} // namespace
