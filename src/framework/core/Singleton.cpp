/*
 * Makes a singleton's host object, named after the type and kept across scenes, and logs singleton
 * news under the same type name.
 */
#include "framework/core/Singleton.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace solvanta::detail {

Ref<Object> MakeSingletonHost(const std::type_info& type) {
    const Ref<Object> host = Object::Create(TypeName(type));
    host->KeepAcrossScenes();
    return host;
}

void LogSingleton(const std::type_info& type, std::string_view news) {
    Log::Info(fmt::format("{} [Singleton] {}", TypeName(type), news));
}

}  // namespace solvanta::detail
