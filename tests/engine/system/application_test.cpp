#include "engine/system/application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

using engine::Application;

namespace {

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

// A thread that lasts, as a reader of pictures does, reads a screen-sized picture again and again: once freed, each is
// handed back, where the allocator would keep the last one for that thread.
TEST(Application, HandsLargeBlocksBackOnceFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
#endif
    Application::HandBackLargeBlocks();
    constexpr std::size_t kPicture = 11 << 20;
    const double before = ResidentMegabytes();
    double held = 0;
    std::thread reader([&] {
        for (int picture = 0; picture < 3; ++picture) {
            std::vector<std::uint8_t> pixels(kPicture, 1);
            asm volatile("" : : "r"(pixels.data()) : "memory");
        }
        held = ResidentMegabytes() - before;
    });
    reader.join();
    EXPECT_LT(held, 4);
}
