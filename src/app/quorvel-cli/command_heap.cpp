#include "command_heap.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#endif

namespace {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
// What a typical report re-run has allocated at its peak, less room: every page of it is touched
// by such a run anyway, so mapping it in one call adds nothing to its resident memory.
constexpr std::size_t kTypicalPeak = 640u << 10;

// Grows the C library's heap once by the typical peak and maps it in one call (one system call
// instead of some 160 page faults). The heap stays the C library's: freed memory is reused and a
// large calculation's memory grows with it, not with every allocation it ever made.
void reserveLibraryHeap() {
    const int size = static_cast<int>(kTypicalPeak);
    // A block this size comes from the heap, not from a mapping of its own, and stays with the
    // heap once freed.
    mallopt(M_MMAP_THRESHOLD, 2 * size);
    mallopt(M_TRIM_THRESHOLD, 4 * size);
    void* block = std::malloc(kTypicalPeak);
    if (!block)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* from = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(block) & ~(page - 1));
    auto* to = static_cast<char*>(sbrk(0));
    if (to > from)
        madvise(from, static_cast<std::size_t>(to - from), MADV_POPULATE_WRITE);
    std::free(block);
}
#else
void reserveLibraryHeap() {}
#endif

} // namespace

namespace quorvel::cli {

void prepareCommandHeap() {
    reserveLibraryHeap();
}

} // namespace quorvel::cli
