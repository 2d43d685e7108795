#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

// Pages of their own for a block of `bytes`, from the system rather than the allocator's heaps, and handing them back.
// A block so made is never any heap's to keep, to split or to trim: see `MappedAllocator`. The blocks are carved from
// one stretch of address space mapped as the program starts, so that neither takes the lock on the process's address
// space to change it, as mapping and unmapping would: the page faults of all its threads wait for such a change, and a
// thread paused by a busy processor while it makes one stops the game's thread in its frame. A block handed back is
// kept with its pages, up to `kKeptMappedBytes` in all, for the next one of about its size; past that, the pages of the
// oldest go back to the system, and its place to the address space left. The game's thread gives back no pages itself:
// what it frees past that is given back by the next other thread that frees a block, or `GiveBackKeptPages`. A block
// so reused holds what it held before, or zeros.
void* MapPages(std::size_t bytes);
void UnmapPages(void* block, std::size_t bytes);
// How much is kept for reuse at most.
constexpr std::size_t kKeptMappedBytes = std::size_t{16} << 20;
// Hands the pages of the kept blocks back to the system, for when no more are about to be needed: the next blocks'
// pages are then made afresh as they are written. This takes the lock on the address space only to read it, as page
// faults do, so that other threads go on faulting pages in meanwhile. For a thread other than the game's.
void GiveBackKeptPages();
// Has the system make the pages of part of such a block now, keeping what they hold, so that writing to them later
// takes no time in the system; `start` should begin a page. Where the system cannot, they are made as they are first
// written, as they would have been.
void MakePages(void* start, std::size_t bytes);

// An allocator for large blocks that come and go by the dozen, such as the pixels of pictures read for showing: each
// block from kMappedFrom up has pages of its own, which go back to the system when it is freed, and smaller ones come
// from the heaps as usual. Such blocks left in the heaps, between those that stay, would be kept there as free space
// that only a trim of the whole heap hands back, and that trim holds the heap's lock while it walks it, stopping every
// thread that allocates meanwhile. Elements are left uninitialised when none is given, since the blocks are written
// whole.
template <class T>
class MappedAllocator {
public:
    using value_type = T;
    static constexpr std::size_t kMappedFrom = std::size_t{64} << 10;

    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes < kMappedFrom ? ::operator new(bytes) : MapPages(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kMappedFrom) {
            ::operator delete(block);
        } else {
            UnmapPages(block, bytes);
        }
    }

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const MappedAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

} // namespace engine
