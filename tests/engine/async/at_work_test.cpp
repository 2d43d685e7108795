#include "engine/async/at_work.h"

#include "engine/async/aside.h"
#include "engine/async/worker_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

// The game's workers are at work while they do a job, and not while they wait for one.
TEST(AtWork, ShowsWorkersWhileTheyDoAJob) {
    // A job's result is there a moment before its worker is done with it.
    const auto restsSoon = [] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::AtWork::Anyone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !engine::AtWork::Anyone();
    };
    engine::WorkerThread worker;
    worker.Run<void>([] {}).get();
    (void)engine::RunAside([] { return 0; }).get();
    EXPECT_TRUE(restsSoon());

    for (const bool aside : {true, false}) {
        std::promise<void> begun;
        std::promise<void> mayEnd;
        auto job = [&, mayEnd = mayEnd.get_future().share()] {
            begun.set_value();
            mayEnd.wait();
        };
        std::future<void> done = aside ? engine::RunAside(job) : worker.Run<void>(job);
        begun.get_future().wait();
        EXPECT_TRUE(engine::AtWork::Anyone()) << (aside ? "aside" : "on a worker");
        mayEnd.set_value();
        done.get();
        EXPECT_TRUE(restsSoon());
    }
}

} // namespace
