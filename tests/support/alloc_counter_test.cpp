/*
 * Checks that allocations count only during a scope's life and that a later scope starts from
 * zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "support/alloc_counter.h"

namespace {

TEST(AllocationCounter, CountsOnlyWhileArmed) {
    void* volatile before = ::operator new(16);  // not counted
    long n = 0;
    {
        lwtest::AllocationScope scope;
        void* volatile a = ::operator new(8);
        auto b = std::make_unique<int[]>(4);
        void* volatile c = ::operator new(4, std::nothrow);
        ::operator delete(a);
        ::operator delete(c);
        // Two direct calls and the array of make_unique give 3; the deletes above subtract
        // nothing.
        n = scope.count();
    }
    ::operator delete(before);
    EXPECT_EQ(n, 3);
    lwtest::AllocationScope later;
    EXPECT_EQ(later.count(), 0);
}

}  // namespace
