// What the game calls itself.
#pragma once

namespace solvanta::platform {

inline constexpr char ProductName[] = "Lorimesh:Solvanta Life";

// Such as "1.4.2".
const char* AppVersion();

}  // namespace solvanta::platform
