#include "command_heap.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Under the address sanitizer (GCC says so by a macro, clang by a feature test) the C library's
// heap stays, so that every allocation is checked.
#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_UNDER_ASAN 1
#endif
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(QUORVEL_UNDER_ASAN)
#define QUORVEL_COMMAND_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#endif

namespace {

#ifdef QUORVEL_COMMAND_HEAP
constexpr std::size_t kHugePage = 2u << 20;
// What a typical report re-run allocates, with room: mapped in one call at the start.
constexpr std::size_t kMappedAtOnce = kHugePage;
// A calculation far larger than usual goes on with the C library's heap past this.
constexpr std::size_t kRegionSize = 64u << 20;
// The C library's heap of a re-run, where the region cannot be used: its peak, with room.
constexpr std::size_t kLibraryHeapPeak = 640u << 10;

char* regionStart = nullptr;
std::size_t regionSize = 0;
std::atomic<std::size_t> regionUsed{0};

bool hugePagesOffered() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string text((std::istreambuf_iterator<char>(setting)),
                           std::istreambuf_iterator<char>());
    return !text.empty() && text.find("[never]") == std::string::npos;
}

bool mapRegion() {
    void* mapped = mmap(nullptr, kRegionSize + kHugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return false;
    // Huge pages need an aligned start.
    const auto aligned =
        (reinterpret_cast<std::uintptr_t>(mapped) + kHugePage - 1) & ~(kHugePage - 1);
    auto* start = reinterpret_cast<char*>(aligned);
    if (madvise(start, kRegionSize, MADV_HUGEPAGE) != 0) {
        munmap(mapped, kRegionSize + kHugePage);
        return false;
    }
#ifdef MADV_POPULATE_WRITE
    madvise(start, kMappedAtOnce, MADV_POPULATE_WRITE);
#endif
    regionStart = start;
    regionSize = kRegionSize;
    return true;
}

// Grows the C library's heap once and maps it in one call.
void reserveLibraryHeap() {
#ifdef MADV_POPULATE_WRITE
    const int size = static_cast<int>(kLibraryHeapPeak);
    // A block this size comes from the heap, not from a mapping of its own, and stays with
    // the heap once freed.
    mallopt(M_MMAP_THRESHOLD, 2 * size);
    mallopt(M_TRIM_THRESHOLD, 4 * size);
    void* block = std::malloc(kLibraryHeapPeak);
    if (!block)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* from = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(block) & ~(page - 1));
    auto* to = static_cast<char*>(sbrk(0));
    if (to > from)
        madvise(from, static_cast<std::size_t>(to - from), MADV_POPULATE_WRITE);
    std::free(block);
#endif
}

void* fromRegion(std::size_t size) {
    if (!regionStart)
        return nullptr;
    const std::size_t rounded = (size + 15) & ~std::size_t{15};
    const std::size_t offset = regionUsed.fetch_add(rounded, std::memory_order_relaxed);
    if (offset > regionSize || rounded > regionSize - offset)
        return nullptr;
    return regionStart + offset;
}

bool inRegion(const void* pointer) {
    const auto* p = static_cast<const char*>(pointer);
    return regionStart && p >= regionStart && p < regionStart + regionSize;
}
#else
void* fromRegion(std::size_t) {
    return nullptr;
}
bool inRegion(const void*) {
    return false;
}
#endif

} // namespace

namespace quorvel::cli {

void prepareCommandHeap() {
#ifdef QUORVEL_COMMAND_HEAP
    if (!(hugePagesOffered() && mapRegion()))
        reserveLibraryHeap();
#endif
}

} // namespace quorvel::cli

// Every other form of new and delete (arrays, no-throw) comes to these.
void* operator new(std::size_t size) {
    if (void* block = fromRegion(size))
        return block;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (!inRegion(block))
        std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
