// The kinds of real-money purchase that the server tells apart.
#pragma once

namespace solvanta {

enum class Enum_PurchaseType { cash, package, spo };

constexpr const char* ToString(Enum_PurchaseType type) {
    constexpr const char* Names[] = {"cash", "package", "spo"};
    return Names[static_cast<int>(type)];
}

}  // namespace solvanta
