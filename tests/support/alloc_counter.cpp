/*
 * Routes global new through two counting helpers, one for plain and one for aligned requests, and
 * global delete straight to free. A scope raises the number of armed scopes and notes the running
 * total; its count is the total now minus that start. The total is never set back, and a delete
 * takes nothing off it, so the figure is allocations requested, not memory still held.
 */
#include "support/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Plain counters: nothing here may allocate. Atomic, so that an allocation
// on another thread while a scope is armed is still counted exactly.
std::atomic<long> allocations{0};
// The number of live scopes rather than a flag, so that the end of an inner scope leaves the outer
// one counting.
std::atomic<int> armed{0};

// Counts before malloc is tried, so a request that fails is counted too. Null is returned as it
// is, which the nothrow forms need.
void* allocate(std::size_t n) noexcept {
    if (armed.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    // Every allocation, even of nothing, gives a distinct pointer.
    return std::malloc(n != 0 ? n : 1);
}

void* allocateAligned(std::size_t n, std::align_val_t al) noexcept {
    if (armed.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    // An alignment below that of a pointer is raised to it: 4 becomes 8 where pointers have 8
    // bytes. The size is then rounded up, so 20 bytes at alignment 16 become (20 + 15) / 16 * 16 =
    // 32, and 0 bytes become one full unit of 16.
    const std::size_t a = static_cast<std::size_t>(al) < sizeof(void*) ? sizeof(void*) : static_cast<std::size_t>(al);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t size = n == 0 ? a : (n + a - 1) / a * a;
    return std::aligned_alloc(a, size);
}

// The ordinary forms of new may not return null, so failure becomes bad_alloc here.
void* allocateOrThrow(std::size_t n) {
    void* p = allocate(n);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* allocateAlignedOrThrow(std::size_t n, std::align_val_t al) {
    void* p = allocateAligned(n, al);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace lwtest {

// The start is read before this scope arms the counter.
AllocationScope::AllocationScope() : start_(allocations.load()) { armed.fetch_add(1); }
AllocationScope::~AllocationScope() { armed.fetch_sub(1); }
long AllocationScope::count() const { return allocations.load() - start_; }

}  // namespace lwtest

// The replaced global allocation functions.
void* operator new(std::size_t n) { return allocateOrThrow(n); }
void* operator new[](std::size_t n) { return allocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t al) { return allocateAlignedOrThrow(n, al); }
void* operator new[](std::size_t n, std::align_val_t al) { return allocateAlignedOrThrow(n, al); }
void* operator new(std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return allocateAligned(n, al);
}
void* operator new[](std::size_t n, std::align_val_t al, const std::nothrow_t&) noexcept {
    return allocateAligned(n, al);
}

// Memory from malloc and from aligned_alloc both goes back through free, so each form of delete
// can ignore the size and alignment it is given.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
