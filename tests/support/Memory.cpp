/*
 * Measures a piece of work by the memory figures that Linux keeps for the process under /proc.
 */
#include "support/Memory.h"

#include <fstream>
#include <string>
#include <string_view>

namespace solvanta::test {
namespace {

long KilobytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is read past the blanks and up to the unit: "VmRSS:   2048 kB" gives 2048.
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    }
    return 0;
}

}  // namespace

double PeakMegabytesDuring(const std::function<void()>& work) {
    // Writing 5 there starts the peak afresh from the present size.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = KilobytesOf("VmRSS:");
    work();
    return static_cast<double>(KilobytesOf("VmHWM:") - before) / 1024;
}

}  // namespace solvanta::test
