// How much memory a piece of work takes: enough to tell a file that was read whole from one that was refused
// from its size, without timing anything.
#pragma once

#include <cstdint>
#include <functional>

namespace solvanta::test {

constexpr uintmax_t Gigabyte = uintmax_t{1} << 30;

// The peak of the process's resident memory while the work ran, above what it held before.
double PeakMegabytesDuring(const std::function<void()>& work);

}  // namespace solvanta::test
