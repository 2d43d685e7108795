#include "engine/system/application.h"

#include "engine/async/at_work.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <pthread.h>
#include <sys/mman.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

namespace fs = std::filesystem;

namespace engine {
namespace {

// Left to itself, the allocator serves every block below the largest one freed so far from its arenas, and a block
// freed there is kept by the arena of the thread that made it: each worker that makes blocks of megabytes from time to
// time ends up holding one of its own for the rest of the run, and memory grows until every such thread has one.
// Blocks from this size up are mapped and unmapped on their own instead, and a heap whose free end passes kTrimFrom
// gives it back.
[[maybe_unused]] constexpr int kMappedFrom = 4 << 20;
[[maybe_unused]] constexpr int kTrimFrom = 1 << 20;
// The heaps that the threads share, the game's thread's among them.
[[maybe_unused]] constexpr int kSharedHeaps = 4;

// A sanitizer brings an allocator of its own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FERNHOLLOW_SANITIZED 1
#endif
#endif
#ifndef FERNHOLLOW_SANITIZED
#define FERNHOLLOW_SANITIZED 0
#endif

// Signal handlers set it.
std::atomic<bool> quitRequested = false;
int targetFrameRate = Application::kMaxFrameRate;
fs::path chosenDataFolder;

// A folder that lasts as long as the process.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "fernhollow-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary data folder");
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

} // namespace

std::string Application::Version() {
    return "1.0.0";
}

const fs::path& Application::DataFolder() {
    if (!chosenDataFolder.empty())
        return chosenDataFolder;
    static const ScratchFolder scratch;
    return scratch.path;
}

void Application::SetDataFolder(fs::path folder) {
    fs::create_directories(folder);
    chosenDataFolder = fs::absolute(folder);
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kMaxFrameRate) : kMaxFrameRate;
}

void Application::HandBackLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
#endif
}

void Application::ShareThreadHeaps() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kSharedHeaps);
#endif
}

void Application::MakeRoomInThreadHeap() {
#ifdef __GLIBC__
    const AtWork working; // the heap grows under its lock
    // Blocks below kMappedFrom come from the thread's heap; freed, they leave it grown, and the pages above kTrimFrom
    // are handed back.
    constexpr std::size_t kBlock = std::size_t{3} << 20;
    std::array<void*, 4> blocks{};
    for (void*& block : blocks) {
        block = std::malloc(kBlock);
        // Kept from the compiler, which may leave out a block that nothing uses.
        asm volatile("" : : "r"(block) : "memory");
    }
    for (void* block : blocks)
        std::free(block);
#endif
}

void Application::MergeFreedSmallBlocks() {
#ifdef __GLIBC__
    // Any setting merges them first, in the game's heap; this one is set to what it is by default.
    constexpr int kSmallBlocksKeptUpTo = 64 * sizeof(std::size_t) / 4;
    mallopt(M_MXFAST, kSmallBlocksKeptUpTo);
#endif
}

#if defined(__GLIBC__) && defined(__linux__) && !FERNHOLLOW_SANITIZED
namespace {

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::uintptr_t kSmallPage = 4096;
// A stretch copied onto a large page is made whole there: one with half of its small pages made or more, which a
// heap's stretches below its end are, costs little more memory so.
constexpr long kMadeAtLeast = kLargePage / kSmallPage / 2;
constexpr auto kBetweenLooks = std::chrono::milliseconds(50);
constexpr auto kBetweenCopies = std::chrono::milliseconds(2);
// A stretch that the heap handed back and filled again between two looks is on small pages again: every so many looks
// the stretches copied are looked at anew.
constexpr int kLooksBetweenRounds = 20;
constexpr int kStillLooks = 2;

struct Stretch {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The heap's addresses, by the system's list of the process's mappings, which it reads as a page fault does. The list
// may show the heap in several parts, as in a forked process, where what came from the parent stays apart.
Stretch Heap() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    Stretch heap;
    while (std::getline(maps, line)) {
        unsigned long begin = 0;
        unsigned long end = 0;
        if (line.ends_with("[heap]") && std::sscanf(line.c_str(), "%lx-%lx", &begin, &end) == 2) {
            heap.begin = heap.begin ? std::min<std::uintptr_t>(heap.begin, begin) : begin;
            heap.end = std::max<std::uintptr_t>(heap.end, end);
        }
    }
    return heap;
}

void GatherHeap() {
    // At the game's own priority: a copy holds the heap's page faults up, and the thread that copies must not be
    // kept waiting meanwhile by the threads below it.
    pthread_setname_np(pthread_self(), "heap pages");
    // Of each large page from the heap's first whole one.
    enum class Kept : unsigned char { Small, Copied, Left };
    std::vector<Kept> gathered;
    std::vector<unsigned char> made(kLargePage / kSmallPage);
    // The system is asked to copy them where it knows how to, which a stretch of no length tells.
    const bool copies = madvise(reinterpret_cast<void*>(kLargePage), 0, MADV_COLLAPSE) == 0;
    std::uintptr_t lastEnd = 0;
    int stillLooks = 0;
    bool round = false; // due, for those not on small pages
    for (int look = 1;; ++look) {
        std::this_thread::sleep_for(kBetweenLooks);
        round = round || look % kLooksBetweenRounds == 0;
        const Stretch heap = Heap();
        const std::uintptr_t first = (heap.begin + kLargePage - 1) & ~(kLargePage - 1);
        const std::uintptr_t last = heap.end & ~(kLargePage - 1);
        gathered.resize(last > first ? (last - first) / kLargePage : 0, Kept::Small);
        // A heap whose end moves is being filled or emptied, as a scene is loaded, and the game's thread makes pages
        // in it meanwhile: each would wait for a copy. Copies wait until it has stood still for kStillLooks.
        stillLooks = heap.end == lastEnd ? stillLooks + 1 : 0;
        lastEnd = heap.end;
        if (stillLooks < kStillLooks)
            continue;
        const bool looksAnew = std::exchange(round, false);
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            void* at = reinterpret_cast<void*>(first + i * kLargePage);
            if (gathered[i] != Kept::Small && !looksAnew)
                continue;
            if (mincore(at, kLargePage, made.data()) != 0)
                continue;
            const auto madeHere = std::ranges::count_if(made, [](unsigned char page) { return (page & 1) != 0; });
            // One copied has all its small pages made for as long as it stays on its large page, and is not asked
            // for again: each copy asked for holds the lock on the address space while the system first settles its
            // lists of pages on every processor, which on a busy machine takes it tens of milliseconds, and the game's
            // thread, which takes that lock to grow or shrink its heap or to hand back a large block, waits meanwhile.
            // One with some handed back, as a trim does, is on small pages again, and copied once it is filled.
            if (gathered[i] == Kept::Copied && madeHere == std::ssize(made))
                continue;
            gathered[i] = Kept::Small;
            if (madeHere < kMadeAtLeast)
                continue;
            // A stretch that the system cannot copy, such as one across two parts of the heap, is left until the next
            // round, as is one only marked for the system to copy in its own time; one that it cannot copy yet is
            // tried again at the next look.
            if (!copies) {
                if (madvise(at, kLargePage, MADV_HUGEPAGE) == 0 || errno == EINVAL)
                    gathered[i] = Kept::Left;
                continue;
            }
            if (madvise(at, kLargePage, MADV_COLLAPSE) != 0) {
                if (errno == EINVAL)
                    gathered[i] = Kept::Left;
                continue;
            }
            gathered[i] = Kept::Copied;
            std::this_thread::sleep_for(kBetweenCopies);
            if (Heap().end != heap.end) {
                stillLooks = 0;
                break;
            }
        }
    }
}

} // namespace
#endif

void Application::GatherHeapOnLargePages() {
#if defined(__GLIBC__) && defined(__linux__) && !FERNHOLLOW_SANITIZED
    // A forked process has none of its parent's threads.
    static std::atomic<pid_t> startedIn = 0;
    const pid_t process = getpid();
    if (startedIn.exchange(process) == process || RUNNING_ON_VALGRIND)
        return;
    // The heaps grow, and keep what they may hand back, by a large page at a time: each change of a heap's end takes
    // the lock on the address space, for which a thread waits until every other that holds it is done, however long
    // a busy processor keeps that one paused.
    mallopt(M_TOP_PAD, static_cast<int>(kLargePage));
    try {
        std::thread(GatherHeap).detach();
    } catch (const std::system_error&) {
        // Without a thread the heap stays on small pages.
    }
#endif
}

std::string Application::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string tag = value;
        tag = tag.substr(0, tag.find_first_of(".@"));
        std::ranges::replace(tag, '_', '-');
        return tag == "C" || tag == "POSIX" ? "en" : tag;
    }
    return "en";
}

} // namespace engine
