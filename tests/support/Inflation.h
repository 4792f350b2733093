// What zlib inflates in this process, counted at zlib's own entry points, so that a test sees every pass over
// compressed data whoever makes it: our code, or a library that we call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace solvanta::test {

struct Inflation {
    size_t streams = 0;  // Each begun afresh, or reset to begin again.
    uint64_t bytes = 0;  // All that came out of them.
};

// Counts from its making. Inflation on other threads meanwhile counts too.
class InflationCount {
public:
    InflationCount();
    Inflation Since() const;

private:
    Inflation start;
};

}  // namespace solvanta::test
