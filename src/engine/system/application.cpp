#include "engine/system/application.h"

#include "engine/async/at_work.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <string>
#include <unistd.h>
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

void Application::PutHeapsOnLargePages(char** argv) {
#if defined(__GLIBC__) && defined(__linux__) && !FERNHOLLOW_SANITIZED
    constexpr std::string_view kName = "glibc.malloc.hugetlb";
    const char* before = std::getenv("GLIBC_TUNABLES");
    const std::string settings = before ? before : "";
    if (settings.find(kName) != std::string::npos || RUNNING_ON_VALGRIND)
        return;
    const std::string wanted = (settings.empty() ? "" : settings + ":") + std::string(kName) + "=1";
    setenv("GLIBC_TUNABLES", wanted.c_str(), 1);
    execv("/proc/self/exe", argv);
    if (before)
        setenv("GLIBC_TUNABLES", before, 1);
    else
        unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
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
