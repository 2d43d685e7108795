#include "engine/system/mapped_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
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

// A large block freed is kept for the next one of about its size, with its pages, and not for one of another size;
// what no longer fits among those kept goes back to the system, the oldest first, and a block larger than all that is
// kept goes back at once.
TEST(MappedAllocator, KeepsFreedBlocksForTheNextOfTheirSizeUpToALimit) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    const std::uint8_t* freed = nullptr;
    {
        const Bytes pixels(3 * kMegabyte);
        freed = pixels.data();
    }
    EXPECT_TRUE(IsMapped(freed));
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
            held.emplace_back(third);
            blocks.push_back(held.back().data());
        }
    }
    EXPECT_FALSE(IsMapped(blocks[0])) << "the oldest goes back to make room";
    EXPECT_TRUE(IsMapped(blocks[1]));
    EXPECT_TRUE(IsMapped(blocks[2]));

    const std::uint8_t* huge = nullptr;
    {
        const Bytes pixels(engine::kKeptMappedBytes + kMegabyte);
        huge = pixels.data();
    }
    EXPECT_FALSE(IsMapped(huge));
}

// Handing back the pages of the kept blocks leaves them mapped and kept, without pages, for the next of their size;
// the latest kept of a size, which is the likeliest to have its pages, is taken first.
TEST(MappedAllocator, GivesBackTheKeptBlocksPagesAndStillReusesTheBlocks) {
    constexpr std::size_t kBytes = std::size_t{1} << 20;
    constexpr std::size_t kPages = kBytes / 4096;
    const std::uint8_t* first = nullptr;
    const std::uint8_t* second = nullptr;
    {
        const Bytes one(kBytes, 7);
        const Bytes two(kBytes, 7);
        first = one.data();
        second = two.data();
    } // the second freed first
    ASSERT_EQ(ResidentPages(first, kBytes), kPages);
    engine::GiveBackKeptPages();
    EXPECT_TRUE(IsMapped(first));
    EXPECT_TRUE(IsMapped(second));
    EXPECT_EQ(ResidentPages(first, kBytes), 0U);
    EXPECT_EQ(ResidentPages(second, kBytes), 0U);
    {
        const Bytes again(kBytes);
        EXPECT_EQ(again.data(), first);
        EXPECT_EQ(ResidentPages(again.data(), kBytes), 0U) << "its pages are made as it is written";
    }
    {
        const Bytes again(kBytes, 7);
        EXPECT_EQ(again.data(), first);
        const Bytes other(kBytes);
        EXPECT_EQ(other.data(), second);
    }
    engine::GiveBackKeptPages();
}
