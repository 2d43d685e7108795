#include "engine/system/application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <sys/mman.h>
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

namespace {

// The heap's share of the system's large pages, in kilobytes, by the list of the process's mappings.
long HeapLargePageKilobytes() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inHeap = false;
    long kilobytes = 0;
    while (std::getline(smaps, line)) {
        if (line.find('-') < line.find(' ') && line.find(':') > line.find(' '))
            inHeap = line.ends_with("[heap]");
        else if (inHeap && line.starts_with("AnonHugePages:"))
            kilobytes += std::stol(line.substr(line.find(':') + 1));
    }
    return kilobytes;
}

bool SystemCopiesOntoLargePages() {
    std::string enabled;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), enabled);
    constexpr int kCollapse = 25;
    return !enabled.empty() && enabled.find("[never]") == std::string::npos &&
           madvise(reinterpret_cast<void*>(std::uintptr_t{2} << 20), 0, kCollapse) == 0;
}

} // namespace

// Blocks made on this thread fill the heap on small pages; once the heap stops growing, they are moved onto large
// pages, each still holding what was written to it.
TEST(Application, GathersAFilledHeapOntoLargePages) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
#endif
    if (!SystemCopiesOntoLargePages())
        GTEST_SKIP() << "this system does not copy pages onto large ones";
    const long before = HeapLargePageKilobytes();
    std::vector<std::vector<std::uint32_t>> blocks(4096);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i].assign(1000, static_cast<std::uint32_t>(i));
    Application::GatherHeapOnLargePages();
    Application::GatherHeapOnLargePages(); // once for the process
    for (int look = 0; look < 200 && HeapLargePageKilobytes() < before + 8 * 1024; ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(HeapLargePageKilobytes(), before + 8 * 1024);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_TRUE(std::ranges::all_of(blocks[i], [i](std::uint32_t value) { return value == i; })) << i;
}
