/*
 * Gives each component a log tag on creation, taken from its runtime type.
 */
#include "framework/log/KVFComponent.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace solvanta {

void KVFComponent::InitLog(std::string_view sTag, bool logEnable) {
    // The temporary TLog switches the run's log on, so SetEnabled must follow it, or a logEnable
    // of false would be lost.
    TLog::operator=(TLog(sTag, true));
    Log::SetEnabled(logEnable);
}

void KVFComponent::OnCreate() {
    InitLog(TypeName(typeid(*this)), true);
}

}  // namespace solvanta
