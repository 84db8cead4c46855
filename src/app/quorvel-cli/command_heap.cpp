#include "command_heap.h"

#include <cstddef> // names the C library (__GLIBC__)
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace {

#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
// What a typical report re-run has allocated at its peak, less room: every page of it is touched
// by such a run anyway, so mapping it in one call adds nothing to its resident memory.
constexpr std::size_t kTypicalPeak = 640u << 10;
// The heap's address space is reserved this far ahead at its first growth; only the pages
// written to become memory.
constexpr std::size_t kHeapReserve = 256u << 20;
// The heap's first part stays in 4 KB pages; past it, 2 MB pages where the system offers them.
// A long calculation then costs a page fault per 2 MB instead of one per 4 KB, and rounding its
// memory up to a 2 MB page adds at most a fifth to it.
constexpr std::size_t kSmallPagesPart = 10u << 20;
constexpr std::size_t kHugePage = 2u << 20;
// The most the C library lets come from the heap rather than a mapping of its own.
constexpr std::size_t kLargestFromHeap = 32u << 20;

// Grows the C library's heap once, maps a typical re-run's part of it in one call and backs the
// rest with 2 MB pages. The heap stays the C library's: memory freed is reused, so a long
// calculation's peak follows what it holds at once.
void prepareLibraryHeap() {
    mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
    mallopt(M_MXFAST, 0);
    // Large blocks (a growing report text) come from the heap too, not from mappings of their
    // own that would be faulted in 4 KB at a time.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestFromHeap));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kHeapReserve));
    void* block = std::malloc(kTypicalPeak);
    if (!block)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (end > start) {
        madvise(reinterpret_cast<void*>(start), kTypicalPeak, MADV_POPULATE_WRITE);
        const auto huge = (start + kSmallPagesPart + kHugePage - 1) & ~(kHugePage - 1);
        if (end > huge)
            madvise(reinterpret_cast<void*>(huge), end - huge, MADV_HUGEPAGE);
    }
    std::free(block);
}
#else
void prepareLibraryHeap() {}
#endif

} // namespace

namespace quorvel::cli {

void prepareCommandHeap() {
    prepareLibraryHeap();
}

} // namespace quorvel::cli
