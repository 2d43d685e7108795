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

// A large block has pages of its own, which go back to the system when it is freed; a small one is the heap's.
TEST(MappedAllocator, HandsALargeBlockBackWhenFreed) {
    using Bytes = std::vector<std::uint8_t, engine::MappedAllocator<std::uint8_t>>;
    const std::uint8_t* large = nullptr;
    const std::uint8_t* small = nullptr;
    {
        Bytes pixels(engine::MappedAllocator<std::uint8_t>::kMappedFrom + 1);
        Bytes icon(64);
        pixels.assign(pixels.size(), 7);
        EXPECT_EQ(pixels.back(), 7);
        large = pixels.data();
        small = icon.data();
        ASSERT_TRUE(IsMapped(large));
    }
    EXPECT_FALSE(IsMapped(large));
    EXPECT_TRUE(IsMapped(small));
}
