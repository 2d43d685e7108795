#include "engine/async/shared_work.h"

#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

using testing::Each;
using testing::ElementsAre;

namespace {

using Work = engine::SharedWork<int, int>;

std::shared_ptr<Work> Numbers(int count) {
    std::vector<int> items(static_cast<size_t>(count));
    std::iota(items.begin(), items.end(), 0);
    return std::make_shared<Work>(std::move(items), "numbers made");
}

// However many threads take part, each item is made once, and the results come in the order of the items.
TEST(SharedWork, MakesEveryItemOnceWhateverTheThreadsTaking) {
    constexpr int kItems = 2000;
    const auto work = Numbers(kItems);
    std::array<std::atomic<int>, kItems> made{};
    const auto square = [&made](int item) {
        ++made[static_cast<size_t>(item)];
        return item * item;
    };
    std::vector<std::jthread> helpers;
    for (int i = 0; i < 3; ++i)
        helpers.emplace_back([work, square] { work->Help(square); });
    // One that takes only the even items, and leaves the first odd one to the others.
    std::promise<std::optional<int>> left;
    helpers.emplace_back(
        [work, square, &left] { left.set_value(work->HelpWhile([](int item) { return item % 2 == 0; }, square)); });
    const std::vector<int> results = work->Finish("squares", square);

    ASSERT_EQ(results.size(), size_t{kItems});
    for (int i = 0; i < kItems; ++i)
        EXPECT_EQ(results[static_cast<size_t>(i)], i * i);
    std::vector<int> times;
    for (const std::atomic<int>& count : made)
        times.push_back(count);
    EXPECT_THAT(times, Each(1));
    const std::optional<int> first = left.get_future().get();
    EXPECT_TRUE(!first || *first % 2 == 1);
    EXPECT_TRUE(Numbers(0)->Finish("squares", square).empty());
}

// A helper that a busy processor has not started yet is never waited for: the taker makes what it would have, and the
// helper, starting once all is done and the taker has let go, finds nothing left and frees the list as it leaves.
TEST(SharedWork, TheTakerWaitsOnlyForItemsBegun) {
    std::weak_ptr<Work> watched;
    std::promise<void> mayStart;
    std::jthread late;
    {
        const auto work = Numbers(5);
        watched = work;
        late = std::jthread([work, started = mayStart.get_future()]() mutable {
            started.wait();
            work->Help([](int) -> int { throw std::logic_error("taken twice"); });
            EXPECT_FALSE(work->HelpWhile([](int) { return true; }, [](int item) { return item; }));
        });
        EXPECT_THAT(work->Finish("numbers", [](int item) { return item + 1; }), ElementsAre(1, 2, 3, 4, 5));
    }
    EXPECT_FALSE(watched.expired());
    mayStart.set_value();
    late.join();
    EXPECT_TRUE(watched.expired());
}

// An item that another thread has begun is waited for, and a failure comes out of Finish once all the rest are made.
TEST(SharedWork, TheTakerWaitsForAnItemBegunElsewhereAndGetsItsFailure) {
    for (const bool fails : {false, true}) {
        const auto work = Numbers(4);
        std::promise<void> begun;
        std::promise<void> mayEnd;
        std::atomic<bool> ended = false;
        std::jthread slow([&, work, end = mayEnd.get_future().share()] {
            // Takes the first item alone, and holds on to it.
            (void)work->HelpWhile([](int item) { return item == 0; },
                                  [&](int item) {
                                      begun.set_value();
                                      end.wait();
                                      ended = true;
                                      if (fails)
                                          throw std::runtime_error("unreadable");
                                      return item - 1;
                                  });
        });
        begun.get_future().wait();
        std::jthread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            mayEnd.set_value();
        });
        std::atomic<int> madeHere = 0;
        const auto make = [&madeHere](int item) {
            ++madeHere;
            return item * 10;
        };
        if (fails) {
            EXPECT_THROW(work->Finish("numbers", make), std::runtime_error);
        } else {
            EXPECT_THAT(work->Finish("numbers", make), ElementsAre(-1, 10, 20, 30));
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(madeHere, 3);
    }
}

// An item begun elsewhere that may be made again is made here, with no wait for the thread that holds it, which may
// finish it after the results are given; one that may not is waited for. What the game's thread made itself is counted
// as its own work, and what the other thread made is not.
TEST(SharedWork, TheTakerMakesAgainWhatItMayRatherThanWait) {
    const auto work = Numbers(4);
    std::promise<void> begun;
    std::promise<void> mayEnd;
    std::jthread slow([&, work, end = mayEnd.get_future().share()] {
        (void)work->HelpWhile([](int item) { return item == 0; },
                              [&](int item) {
                                  begun.set_value();
                                  end.wait();
                                  return item - 1;
                              });
    });
    begun.get_future().wait();
    engine::Waits::Forget();
    (void)engine::OwnWork::TakeSince();
    const auto make = [](int item) { return item * 10; };
    EXPECT_THAT(work->Finish("numbers", make, [](int item) { return item == 0; }), ElementsAre(0, 10, 20, 30));
    EXPECT_TRUE(engine::Waits::Places().empty()) << "nothing was waited for";
    mayEnd.set_value();
    slow.join();
    const auto own = engine::OwnWork::TakeSince();
    EXPECT_EQ(own[0].what, "numbers made");
    EXPECT_EQ(own[0].count, 4);
    EXPECT_EQ(own[1].count, 0);
}

} // namespace
