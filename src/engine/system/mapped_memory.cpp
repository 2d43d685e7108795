#include "engine/system/mapped_memory.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <vector>

#include "engine/async/waits.h"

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

struct Block {
    std::byte* at;
    std::size_t size;
};

// The address space that the blocks are carved from: one mapping, made once, that no later mapping or unmapping of
// any thread changes. Its neighbours are pages that no one may touch, unlike any other mapping, so that the system
// never merges a mapping made beside it into it: changing a mapping holds up every fault in it until the change is
// done, however long a busy processor keeps its thread paused. Its pages are made as they are first written and
// handed back with the blocks; what is not carved costs no memory. Not thread-safe: `Pool` guards it.
class Region {
public:
    Region() {
        void* reserved =
            mmap(nullptr, kBytes + 2 * kPage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED)
            return;
        auto* inner = static_cast<std::byte*>(reserved) + kPage;
        if (mprotect(inner, kBytes, PROT_READ | PROT_WRITE) != 0) {
            munmap(reserved, kBytes + 2 * kPage);
            return;
        }
        // A mapping's first page fault readies what the system keeps of it for the rest, under the lock on the address
        // space, which the game's thread should not wait for in a frame: it is taken here.
        *inner = std::byte{0};
        m_begin = inner;
        m_end = inner + kBytes;
        m_free.emplace(m_begin, kBytes);
    }

    bool Holds(const std::byte* at) const { return at >= m_begin && at < m_end; }

    // The lowest free stretch of `size`, whose pages are not made yet; null when none is left.
    std::byte* Carve(std::size_t size) {
        const auto found = std::ranges::find_if(m_free, [size](const auto& stretch) { return stretch.second >= size; });
        if (found == m_free.end())
            return nullptr;
        const auto [at, free] = *found;
        m_free.erase(found);
        if (free > size)
            m_free.emplace(at + size, free - size);
        return at;
    }

    // A block carved from it, whose pages are handed back, joined to the free stretches beside it.
    void Return(Block block) {
        auto next = m_free.lower_bound(block.at);
        if (next != m_free.end() && block.at + block.size == next->first) {
            block.size += next->second;
            next = m_free.erase(next);
        }
        if (next != m_free.begin()) {
            const auto previous = std::prev(next);
            if (previous->first + previous->second == block.at) {
                previous->second += block.size;
                return;
            }
        }
        m_free.emplace(block.at, block.size);
    }

private:
    // Address space only: some times the most that pictures hold at once, which is a fraction of this.
    static constexpr std::size_t kBytes = std::size_t{1} << 30;

    std::byte* m_begin = nullptr;
    std::byte* m_end = nullptr;
    std::map<std::byte*, std::size_t> m_free; // by address
};

// The blocks: those in use, those freed and kept with their pages for the next of their size, and the address space
// left. Its lock is held only for the lists: the system's calls come after it.
class Pool {
public:
    // A kept block of that size, the latest kept first, or a fresh one of the region; null where neither is left.
    void* Take(std::size_t size) {
        const std::scoped_lock lock(m_mutex);
        const auto found = std::ranges::find_if(m_kept.rbegin(), m_kept.rend(),
                                                [size](const Block& kept) { return kept.size == size; });
        if (found != m_kept.rend()) {
            void* block = found->at;
            m_keptBytes -= size;
            m_kept.erase(std::next(found).base());
            return block;
        }
        return m_region.Carve(size);
    }

    // Keeps a freed block for the next of its size, or, if it is larger than all that is kept, leaves it to go.
    void Keep(Block block) {
        const std::scoped_lock lock(m_mutex);
        if (block.size > kKeptMappedBytes) {
            m_dropped.push_back(block);
            return;
        }
        m_kept.push_back(block);
        m_keptBytes += block.size;
    }

    // Hands back the pages of what is left to go and of the oldest kept, until at most `keptBytes` are kept.
    void Trim(std::size_t keptBytes) {
        while (const std::optional<Block> block = NextToGo(keptBytes))
            GiveBack(*block);
    }

private:
    // Out of reach of the others from here on, until its pages are gone.
    std::optional<Block> NextToGo(std::size_t keptBytes) {
        const std::scoped_lock lock(m_mutex);
        if (!m_dropped.empty()) {
            const Block block = m_dropped.back();
            m_dropped.pop_back();
            return block;
        }
        if (m_keptBytes <= keptBytes || m_kept.empty())
            return std::nullopt;
        const Block block = m_kept.front();
        m_kept.erase(m_kept.begin());
        m_keptBytes -= block.size;
        return block;
    }

    // A block of the region keeps its place in the address space, and takes the lock on it only to read it, as page
    // faults do; one mapped on its own, once the region was full, is unmapped.
    void GiveBack(Block block) {
        if (!m_region.Holds(block.at)) {
            munmap(block.at, block.size);
            return;
        }
        madvise(block.at, block.size, MADV_DONTNEED);
        const std::scoped_lock lock(m_mutex);
        m_region.Return(block);
    }

    std::mutex m_mutex;
    Region m_region;
    std::vector<Block> m_kept; // the oldest first
    std::size_t m_keptBytes = 0;
    std::vector<Block> m_dropped; // to go, freed on the game's thread
};

Pool& ThePool() {
    static auto& pool = *new Pool;
    return pool;
}

// Reserved as the program starts, while it has one thread, rather than in the frame that first reads a picture.
[[maybe_unused]] const bool reservedEarly = (ThePool(), true);

} // namespace

void* MapPages(std::size_t bytes) {
    const std::size_t size = MappedSize(bytes);
    if (void* block = ThePool().Take(size))
        return block;
    void* block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void UnmapPages(void* block, std::size_t bytes) {
    ThePool().Keep({static_cast<std::byte*>(block), MappedSize(bytes)});
    if (!Waits::IsGameThread())
        ThePool().Trim(kKeptMappedBytes);
}

void GiveBackKeptPages() {
    ThePool().Trim(0);
}

void MakePages(void* start, std::size_t bytes) {
    madvise(start, bytes, MADV_POPULATE_WRITE);
}

} // namespace engine
