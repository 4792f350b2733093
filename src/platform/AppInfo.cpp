/*
 * Returns the SOLVANTA_VERSION macro as the game's version string.
 */
#include "platform/AppInfo.h"

namespace solvanta::platform {

const char* AppVersion() {
    return SOLVANTA_VERSION;
}

}  // namespace solvanta::platform
