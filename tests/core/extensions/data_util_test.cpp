/*
 * Checks that shuffling part of a list is even-handed, stays within its bounds and loses no entry.
 */
#include "core/extensions/data_util.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

namespace {

std::vector<int> Counting(int count) {
    std::vector<int> list(static_cast<std::size_t>(count));
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Every order of the shuffled entries comes about as often as any other, the one they had among them too.
TEST(DataUtil, AShuffleMakesEveryOrderAsLikely) {
    // A fixed seed gives the same counts on each run, so the tolerance below cannot fail by chance
    // now and then.
    engine::Random::SetSeed(7);
    struct Case {
        int count, begin, end, orders;
    };
    // Both bounds are inclusive, and an end past the list stops at its last entry. In the last
    // case entries 1 to 3 move, which makes 3! = 6 orders.
    for (const Case c : {Case{2, 0, 1, 2}, Case{3, 0, 2, 6}, Case{5, 1, 3, 6}, Case{4, 1, 99, 6}}) {
        constexpr int kShuffles = 6000;
        std::map<std::vector<int>, int> seen;
        for (int i = 0; i < kShuffles; ++i) {
            std::vector<int> list = Counting(c.count);
            DataUtil::ShuffleList(list, c.begin, c.end);
            for (int outside = 0; outside < c.count; ++outside) {
                if (outside < c.begin || outside > c.end)
                    ASSERT_EQ(list[static_cast<std::size_t>(outside)], outside);
            }
            ++seen[list];
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.orders) << c.count << " from " << c.begin;
        // With 6 orders each is due 6000 / 6 = 1000 times, give or take 200.
        for (const auto& [order, times] : seen)
            EXPECT_NEAR(times, kShuffles / c.orders, kShuffles / c.orders / 5) << c.count << " from " << c.begin;
    }
}

TEST(DataUtil, AShuffleKeepsTheEntriesBeforeItsBeginning) {
    std::vector<int> list = Counting(10);
    DataUtil::ShuffleArray(list, 2, 20);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 1);
    // Sorting brings back the counted list only if no entry was lost or doubled.
    std::vector<int> sorted = list;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, Counting(10));

    std::vector<int> one{4};
    DataUtil::ShuffleList(one, 0, 5);
    EXPECT_EQ(one, std::vector{4});
    std::vector<int> late = Counting(3);
    // A beginning equal to the length leaves nothing to shuffle.
    DataUtil::ShuffleList(late, 3, 9);
    EXPECT_EQ(late, Counting(3));
}

} // namespace
