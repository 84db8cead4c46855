#pragma once
// The memory quorvel-cli allocates from. A report re-run makes some six thousand allocations,
// about 1.3 MB in all, and exits; on a virtual machine each first touch of a 4 KB page is a
// fault of some ten microseconds, which made page faults a fifth of a re-run.
namespace quorvel::cli {

// Where the system offers transparent huge pages, every C++ allocation from here on is carved
// from one region backed by 2 MB pages, mapped at once, and nothing is given back before the
// command ends (a pointer bump each); a command that outgrows the region goes on with the C
// library's heap. Elsewhere the C library's heap is grown once by what a typical re-run uses
// and mapped in one call. Call once, first thing in main.
void prepareCommandHeap();

} // namespace quorvel::cli
