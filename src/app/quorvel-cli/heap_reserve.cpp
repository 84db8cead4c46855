#include "heap_reserve.h"

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace quorvel::cli {

void reserveHeap(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const int size = static_cast<int>(bytes);
    // A block this size comes from the heap, not from a mapping of its own, and stays with the
    // heap once freed.
    mallopt(M_MMAP_THRESHOLD, 2 * size);
    mallopt(M_TRIM_THRESHOLD, 4 * size);
    void* block = std::malloc(bytes);
    if (!block)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* from = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(block) & ~(page - 1));
    auto* to = static_cast<char*>(sbrk(0));
    if (to > from)
        madvise(from, static_cast<std::size_t>(to - from), MADV_POPULATE_WRITE);
    std::free(block);
#else
    (void)bytes;
#endif
}

} // namespace quorvel::cli
