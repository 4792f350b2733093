/*
 * Demangles a type's name and shortens it, falling back to the raw name when demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Strings.h"

namespace solvanta {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    ReplaceAll(name, "solvanta::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    // Comes last, because the two patterns above contain "::" themselves.
    ReplaceAll(name, "::", ".");
    return name;
}

}  // namespace solvanta
