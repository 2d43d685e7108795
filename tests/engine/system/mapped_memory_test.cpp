#include "engine/system/mapped_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Whether the page at `address` belongs to the process at all.
bool IsMapped(const void* address) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    const auto start = reinterpret_cast<std::uintptr_t>(address) / page * page;
    return mincore(reinterpret_cast<void*>(start), page, &resident) == 0 || errno != ENOMEM;
}

// How many of the pages of `bytes` from `address`, which begins a page, are in memory.
std::size_t ResidentPages(const void* address, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    if (mincore(const_cast<void*>(address), bytes, resident.data()) != 0)
        return 0;
    return static_cast<std::size_t>(std::ranges::count_if(resident, [](unsigned char bits) { return bits & 1U; }));
}

} // namespace

using Bytes = std::vector<std::uint8_t, engine::MappedAllocator<std::uint8_t>>;

// A large block has pages of its own; a small one is the heap's.
TEST(MappedAllocator, GivesALargeBlockPagesOfItsOwn) {
    Bytes pixels(engine::MappedAllocator<std::uint8_t>::kMappedFrom + 1);
    const Bytes icon(64);
    pixels.assign(pixels.size(), 7);
    EXPECT_EQ(pixels.back(), 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels.data()) % static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)), 0U);
    EXPECT_TRUE(IsMapped(icon.data()));
}

// Frees `blocks` on a thread other than the game's, as the picture readers free pixels.
void FreeElsewhere(std::vector<Bytes> blocks) {
    std::thread([blocks = std::move(blocks)]() mutable { std::vector<Bytes>().swap(blocks); }).join();
}

// The range of the mapping that holds `address`, from the system's own list.
std::pair<std::uintptr_t, std::uintptr_t> MappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream(line) >> std::hex >> begin >> dash >> end;
        if (at >= begin && at < end)
            return {begin, end};
    }
    return {};
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// A large block freed is kept for the next one of about its size, with its pages, and not for one of another size;
// what no longer fits among those kept has its pages go back to the system, the oldest first, and a block larger than
// all that is kept has them go back at once.
TEST(MappedAllocator, KeepsFreedBlocksForTheNextOfTheirSizeUpToALimit) {
    const std::uint8_t* freed = nullptr;
    {
        std::vector<Bytes> pixels;
        pixels.emplace_back(3 * kMegabyte, 7);
        freed = pixels.back().data();
        FreeElsewhere(std::move(pixels));
    }
    EXPECT_EQ(ResidentPages(freed, 3 * kMegabyte), 3 * kMegabyte / 4096);
    {
        const Bytes other(5 * kMegabyte);
        EXPECT_NE(other.data(), freed);
    }
    {
        const Bytes again(3 * kMegabyte - 4096);
        EXPECT_EQ(again.data(), freed);
    }

    const std::size_t third = engine::kKeptMappedBytes / 3 + kMegabyte;
    std::vector<const std::uint8_t*> blocks;
    {
        std::vector<Bytes> held;
        for (int i = 0; i < 3; ++i) {
            held.emplace_back(third, 7);
            blocks.push_back(held.back().data());
        }
        FreeElsewhere(std::move(held));
    }
    EXPECT_EQ(ResidentPages(blocks[0], third), 0U) << "the oldest gives back its pages to make room";
    EXPECT_GT(ResidentPages(blocks[1], third), 0U);
    EXPECT_GT(ResidentPages(blocks[2], third), 0U);

    const std::uint8_t* huge = nullptr;
    {
        std::vector<Bytes> pixels;
        pixels.emplace_back(engine::kKeptMappedBytes + kMegabyte, 7);
        huge = pixels.back().data();
        FreeElsewhere(std::move(pixels));
    }
    EXPECT_EQ(ResidentPages(huge, engine::kKeptMappedBytes + kMegabyte), 0U);
}

// The game's thread makes no call to the system to free a block: what it frees past the limit keeps its pages until
// another thread frees one.
TEST(MappedAllocator, LeavesThePagesThatTheGameThreadFreesToAnotherThread) {
    const std::uint8_t* huge = nullptr;
    {
        const Bytes pixels(engine::kKeptMappedBytes + kMegabyte, 7);
        huge = pixels.data();
    }
    EXPECT_GT(ResidentPages(huge, kMegabyte), 0U);
    std::vector<Bytes> other;
    other.emplace_back(kMegabyte);
    FreeElsewhere(std::move(other));
    EXPECT_EQ(ResidentPages(huge, engine::kKeptMappedBytes + kMegabyte), 0U);
}

// The blocks share one mapping, and a mapping made beside them is never merged into it, so that no mapping or
// unmapping of another thread changes the mapping whose pages the game's thread is faulting in.
TEST(MappedAllocator, CarvesTheBlocksFromOneMappingThatNoOtherJoins) {
    const Bytes first(kMegabyte);
    const Bytes second(4 * kMegabyte);
    const auto mapping = MappingOf(first.data());
    EXPECT_EQ(MappingOf(second.data()), mapping);
    EXPECT_GE(mapping.second - mapping.first, 64 * kMegabyte);
    const std::size_t bytes = 64 * kMegabyte;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const std::uintptr_t hint : {mapping.first - page - bytes, mapping.second + page}) {
        void* beside =
            mmap(reinterpret_cast<void*>(hint), bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(beside, MAP_FAILED);
        EXPECT_EQ(MappingOf(first.data()), mapping);
        munmap(beside, bytes);
    }
}

// Handing back the pages of the kept blocks leaves their places for the next blocks, whose pages are made as they are
// written.
TEST(MappedAllocator, GivesBackTheKeptBlocksPages) {
    constexpr std::size_t kPages = kMegabyte / 4096;
    const std::uint8_t* first = nullptr;
    const std::uint8_t* second = nullptr;
    {
        const Bytes one(kMegabyte, 7);
        const Bytes two(kMegabyte, 7);
        first = one.data();
        second = two.data();
    }
    ASSERT_EQ(ResidentPages(first, kMegabyte), kPages);
    std::thread(engine::GiveBackKeptPages).join();
    EXPECT_EQ(ResidentPages(first, kMegabyte), 0U);
    EXPECT_EQ(ResidentPages(second, kMegabyte), 0U);
    const Bytes again(2 * kMegabyte);
    EXPECT_EQ(ResidentPages(again.data(), 2 * kMegabyte), 0U) << "its pages are made as it is written";
    EXPECT_EQ(again[kMegabyte], 0) << "and are zeros";
}
