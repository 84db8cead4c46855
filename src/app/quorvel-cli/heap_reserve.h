#pragma once
// Maps the heap a short command will need in one call, before it starts.
#include <cstddef>

namespace quorvel::cli {

// On a virtual machine each first touch of a heap page is a fault that costs some ten
// microseconds; a report re-run touches a few hundred of them, a fifth of its time. Grows the
// heap by bytes at once and has the system map those pages in one call, where it can (Linux
// 5.14 and later); elsewhere it does nothing. The memory stays with the heap for the run.
void reserveHeap(std::size_t bytes);

} // namespace quorvel::cli
