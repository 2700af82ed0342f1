/*
 * Replaces the global operator new and plain delete with malloc and free. While a TAllocationProbe
 * lives, each request's size adds to the total and the largest is kept. The constructor zeroes
 * both counters and starts watching, and the destructor stops; two live probes share these
 * counters.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> total{0};

} // namespace

void* operator new(std::size_t size) {
    if (watching.load()) {
        total += size;
        std::size_t seen = largest.load();
        // Raises largest only for a bigger size. compare_exchange_weak reloads seen when another
        // thread stored first.
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

TAllocationProbe::TAllocationProbe() {
    largest = 0;
    total = 0;
    watching = true;
}

TAllocationProbe::~TAllocationProbe() {
    watching = false;
}

std::size_t TAllocationProbe::Largest() const {
    return largest.load();
}

std::size_t TAllocationProbe::Total() const {
    return total.load();
}
