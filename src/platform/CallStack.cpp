/*
 * Walks the calling thread's stack and names each address by the best at hand: demangled symbol,
 * raw symbol, file and offset, or bare address.
 */
#include "platform/CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <memory>

namespace solvanta::platform {
namespace {

std::string NameOf(void* address) {
    Dl_info place{};
    if (!dladdr(address, &place)) return fmt::format("{}", address);
    if (!place.dli_sname)
        return fmt::format("{}+{:#x}", place.dli_fname,
                           static_cast<char*>(address) - static_cast<char*>(place.dli_fbase));

    // Null for a C name such as main, which is then used as it stands; otherwise a malloc'd
    // buffer, hence free.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(place.dli_sname, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : place.dli_sname;
}

}  // namespace

std::vector<std::string> CallStack() {
    std::array<void*, 128> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    std::vector<std::string> names;
    // Frame 0 is this function itself.
    for (int frame = 1; frame < depth; ++frame) names.push_back(NameOf(frames[frame]));
    return names;
}

}  // namespace solvanta::platform
