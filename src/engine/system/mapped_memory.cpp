#include "engine/system/mapped_memory.h"

#include <sys/mman.h>

namespace engine {

void* MapPages(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void UnmapPages(void* block, std::size_t bytes) {
    munmap(block, bytes);
}

void MakePages(void* start, std::size_t bytes) {
    madvise(start, bytes, MADV_POPULATE_WRITE);
}

} // namespace engine
