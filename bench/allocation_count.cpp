#include "bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

}  // namespace

namespace bench {

#if defined(__SANITIZE_ADDRESS__)
bool AllocationsCounted() { return false; }
#else
bool AllocationsCounted() { return true; }
#endif

std::size_t AllocationsSoFar() { return allocations; }

}  // namespace bench

#if !defined(__SANITIZE_ADDRESS__)
// The library's other forms (arrays and nothrow) come down to these.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
