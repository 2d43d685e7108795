#include "engine/system/mapped_memory.h"

#include <bit>
#include <map>
#include <mutex>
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
    std::mutex mutex;
    std::multimap<std::size_t, void*> bySize;
    std::vector<std::pair<void*, std::size_t>> inOrder; // the oldest first
    std::size_t bytes = 0;

    void* Take(std::size_t size) {
        const std::scoped_lock lock(mutex);
        const auto found = bySize.find(size);
        if (found == bySize.end())
            return nullptr;
        void* block = found->second;
        bySize.erase(found);
        std::erase_if(inOrder, [block](const auto& kept) { return kept.first == block; });
        bytes -= size;
        return block;
    }

    // Keeps the block, and gives those that no longer fit beside it, the oldest first, or the block itself when it
    // alone is larger than all that is kept.
    std::vector<std::pair<void*, std::size_t>> Keep(void* block, std::size_t size) {
        if (size > kKeptMappedBytes)
            return {{block, size}};
        std::vector<std::pair<void*, std::size_t>> dropped;
        const std::scoped_lock lock(mutex);
        while (bytes + size > kKeptMappedBytes) {
            const auto [oldest, oldestSize] = inOrder.front();
            inOrder.erase(inOrder.begin());
            const auto [from, to] = bySize.equal_range(oldestSize);
            for (auto it = from; it != to; ++it) {
                if (it->second == oldest) {
                    bySize.erase(it);
                    break;
                }
            }
            bytes -= oldestSize;
            dropped.emplace_back(oldest, oldestSize);
        }
        bySize.emplace(size, block);
        inOrder.emplace_back(block, size);
        bytes += size;
        return dropped;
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

void MakePages(void* start, std::size_t bytes) {
    madvise(start, bytes, MADV_POPULATE_WRITE);
}

} // namespace engine
