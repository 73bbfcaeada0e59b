// Counting heap allocations. The test binary replaces the global operator new
// and delete (every form, on malloc and free) so that a test can see how many
// allocations a piece of code makes while a scope is armed.
#pragma once

namespace lwtest {

// Counts the allocations made from its construction to its destruction.
// Scopes may nest; each counts everything made while it lives.
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    // Allocations so far in this scope.
    long count() const;

private:
    long start_;
};

}  // namespace lwtest
