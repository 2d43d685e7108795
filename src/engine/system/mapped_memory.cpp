#include "engine/system/mapped_memory.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPage = 4096;

// The size that a block is mapped at: whole pages, and then the next of four steps to each doubling, so that blocks
// of about the same size, such as the pixels of pictures of one size, take one another's place.
std::size_t MappedSize(std::size_t bytes) {
    const std::size_t pages = (bytes + kPage - 1) / kPage;
    if (pages <= 4)
        return pages * kPage;
    const std::size_t step = std::bit_floor(pages) / 4;
    return (pages + step - 1) / step * step * kPage;
}

struct Kept {
    struct Block {
        void* at;
        std::size_t size;
        bool hasPages;
        bool isGivingBack; // its pages are going, outside the lock: no one may take or drop it meanwhile
    };

    std::mutex mutex;
    std::vector<Block> inOrder; // the oldest first
    std::size_t bytes = 0;

    // The latest kept of that size.
    void* Take(std::size_t size) {
        const std::scoped_lock lock(mutex);
        const auto found = std::ranges::find_if(inOrder.rbegin(), inOrder.rend(), [size](const Block& kept) {
            return kept.size == size && !kept.isGivingBack;
        });
        if (found == inOrder.rend())
            return nullptr;
        void* block = found->at;
        inOrder.erase(std::next(found).base());
        bytes -= size;
        return block;
    }

    // Keeps the block, and gives those that no longer fit beside it, the oldest first, or the block itself when it
    // does not fit.
    std::vector<std::pair<void*, std::size_t>> Keep(void* block, std::size_t size) {
        if (size > kKeptMappedBytes)
            return {{block, size}};
        std::vector<std::pair<void*, std::size_t>> dropped;
        const std::scoped_lock lock(mutex);
        for (auto it = inOrder.begin(); bytes + size > kKeptMappedBytes && it != inOrder.end();) {
            if (it->isGivingBack) {
                ++it;
                continue;
            }
            bytes -= it->size;
            dropped.emplace_back(it->at, it->size);
            it = inOrder.erase(it);
        }
        if (bytes + size > kKeptMappedBytes) {
            dropped.emplace_back(block, size);
        } else {
            inOrder.push_back({block, size, true, false});
            bytes += size;
        }
        return dropped;
    }

    // A kept block whose pages are still there, now being given back; none once none is left.
    std::optional<std::pair<void*, std::size_t>> BeginGivingBack() {
        const std::scoped_lock lock(mutex);
        const auto found =
            std::ranges::find_if(inOrder, [](const Block& kept) { return kept.hasPages && !kept.isGivingBack; });
        if (found == inOrder.end())
            return std::nullopt;
        found->isGivingBack = true;
        return std::pair(found->at, found->size);
    }

    void EndGivingBack(void* block) {
        const std::scoped_lock lock(mutex);
        const auto found = std::ranges::find(inOrder, block, &Block::at);
        found->hasPages = false;
        found->isGivingBack = false;
    }
};

Kept& TheKept() {
    static auto& kept = *new Kept;
    return kept;
}

} // namespace

void* MapPages(std::size_t bytes) {
    const std::size_t size = MappedSize(bytes);
    if (void* block = TheKept().Take(size))
        return block;
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void UnmapPages(void* block, std::size_t bytes) {
    for (const auto& [dropped, size] : TheKept().Keep(block, MappedSize(bytes)))
        munmap(dropped, size);
}

void GiveBackKeptPages() {
    while (const auto block = TheKept().BeginGivingBack()) {
        madvise(block->first, block->second, MADV_DONTNEED);
        TheKept().EndGivingBack(block->first);
    }
}

void MakePages(void* start, std::size_t bytes) {
    madvise(start, bytes, MADV_POPULATE_WRITE);
}

} // namespace engine
