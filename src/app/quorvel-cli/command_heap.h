#pragma once
// The memory quorvel-cli allocates from. A report re-run makes some six thousand allocations,
// about 1.3 MB in all, and exits; on a virtual machine each first touch of a 4 KB page is a
// fault of some ten microseconds, which made page faults a fifth of a re-run.
namespace quorvel::cli {

// Grows the C library's heap once by what a typical re-run uses and maps it in one call; the
// heap stays the C library's, so memory freed is reused and a long calculation's peak follows
// what it holds at once. Call once, first thing in main.
void prepareCommandHeap();

} // namespace quorvel::cli
