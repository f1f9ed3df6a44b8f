// Counts the heap allocations made through operator new in the benchmark program, so that a
// benchmark can report how many one frame makes. Not counted in the sanitizer build, whose
// own allocator must stay in place.
#pragma once

#include <cstddef>

namespace bench {

bool AllocationsCounted();
std::size_t AllocationsSoFar();

}  // namespace bench
