#include "engine/async/aside.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Work is done on threads other than the caller's that last: one after another, many pieces are done by a few threads,
// and a failure reaches the result.
TEST(RunAside, DoesWorkOnAFewLastingThreads) {
    // By the kernel's numbers, which a thread that ends leaves unused for long.
    std::set<pid_t> threads;
    for (int piece = 0; piece < 40; ++piece)
        threads.insert(engine::RunAside([] { return gettid(); }).get());
    EXPECT_FALSE(threads.contains(gettid()));
    EXPECT_LE(threads.size(), 4u);
    auto failed = engine::RunAside([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
}

// Work may wait for work handed out before it, however many more pieces there are than threads; and several pieces
// are done at once.
TEST(RunAside, WorkWaitsForEarlierWork) {
    std::vector<std::shared_future<int>> chain;
    chain.push_back(engine::RunAside([] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                        return 0;
                    }).share());
    for (int piece = 1; piece < 12; ++piece)
        chain.push_back(engine::RunAside([before = chain.back()] { return before.get() + 1; }).share());
    ASSERT_EQ(chain.back().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(chain.back().get(), 11);

    // Two pieces that each wait for the other to begin end only if they run at once.
    std::promise<void> firstBegun;
    std::promise<void> secondBegun;
    auto first = engine::RunAside([&, second = secondBegun.get_future()] {
        firstBegun.set_value();
        return second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    });
    auto second = engine::RunAside([&, first = firstBegun.get_future()] {
        secondBegun.set_value();
        return first.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    });
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
}

// A forked process has none of its parent's threads: work given there is still done, on threads of its own.
TEST(RunAside, AForkedProcessHasThreadsOfItsOwn) {
    EXPECT_EQ(engine::RunAside([] { return 1; }).get(), 1);
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(engine::RunAside([] { return 7; }).get() == 7 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(engine::RunAside([] { return 2; }).get(), 2);
}

// Set as what a program made static after its first work aside is destroyed at its exit.
std::atomic<bool> usedGone = false;

// What a program made static after its first work aside is destroyed at its exit before the threads' own handler
// there runs: a job still at work as the program ends finds it there since the program finishes the work aside first,
// as its own work ends. Work handed out after that is still done, when its result is asked for.
TEST(RunAside, WorkAtTheProgramsEndFindsWhatItUsesStillThere) {
    // The copy that a fork makes has this thread alone, and so ends whole only where no other ran.
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (threads > 1)
        GTEST_SKIP() << "an earlier test in this process started threads, which the fork's exit would wait for";
    int seen[2];
    ASSERT_EQ(pipe(seen), 0);
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        (void)engine::RunAside([] { return 0; }).get();
        struct Used {
            ~Used() { usedGone = true; }
        };
        static const Used used;
        (void)engine::RunAside([out = seen[1]] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const char found = usedGone ? 'x' : 'o';
            return write(out, &found, 1);
        });
        engine::FinishWorkAside();
        std::exit(engine::RunAside([] { return 7; }).get() == 7 ? 0 : 1);
    }
    close(seen[1]);
    char found = 0;
    EXPECT_EQ(read(seen[0], &found, 1), 1);
    close(seen[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(found, 'o');
}

} // namespace
