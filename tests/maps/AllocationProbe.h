// Watches the heap requests made through operator new (every std::vector and std::string) while a
// probe lives: the largest single request and their sum. The test binary replaces the global
// operator new for this; libjpeg's own malloc calls are not seen.
#pragma once

#include <cstddef>

class TAllocationProbe {
  public:
    TAllocationProbe();
    ~TAllocationProbe();
    TAllocationProbe(const TAllocationProbe&) = delete;
    TAllocationProbe& operator=(const TAllocationProbe&) = delete;

    std::size_t Largest() const;
    std::size_t Total() const;
};
