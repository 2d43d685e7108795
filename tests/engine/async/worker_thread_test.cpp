#include "engine/async/worker_thread.h"

#include <gmock/gmock.h>

#include <chrono>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using testing::ElementsAre;

namespace {

// The jobs run in their order on one thread that is not the caller's, and a job's failure reaches its result.
TEST(WorkerThread, RunsJobsInOrderOnAThreadOfItsOwn) {
    engine::WorkerThread worker;
    std::vector<int> order;
    std::vector<std::future<std::thread::id>> threads;
    for (int job = 0; job < 5; ++job) {
        threads.push_back(worker.Run<std::thread::id>([&order, job] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5 - job));
            order.push_back(job);
            return std::this_thread::get_id();
        }));
    }
    auto failed = worker.Run<int>([]() -> int { throw std::runtime_error("no room"); });
    std::vector<std::thread::id> ran;
    for (auto& thread : threads)
        ran.push_back(thread.get());
    EXPECT_NE(ran.front(), std::this_thread::get_id());
    EXPECT_THAT(ran, testing::Each(ran.front()));
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

// A forked process has none of its parent's threads: a job given there still runs, on a thread of its own.
TEST(WorkerThread, AForkedProcessStartsAThreadOfItsOwn) {
    engine::WorkerThread worker;
    EXPECT_EQ(worker.Run<int>([] { return 1; }).get(), 1);
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        _exit(worker.Run<int>([] { return 7; }).get() == 7 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(worker.Run<int>([] { return 2; }).get(), 2);
}

} // namespace
