#include "engine/system/mapped_memory.h"

#include <gtest/gtest.h>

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
