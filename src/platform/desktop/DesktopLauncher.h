// Opens links with the desktop's opener, a program run with the link as its one argument, and learns from its
// exit status whether the link found a program; a missing opener fails the link too.
#pragma once

#include <string>

#include "platform/Launcher.h"

namespace solvanta::platform {

class DesktopLauncher final : public Launcher {
public:
    explicit DesktopLauncher(std::string opener = "xdg-open") : opener(std::move(opener)) {}

private:
    Outcome Open(const std::string& url) override;
    // A desktop has no share sheet, so a shared picture opens in the picture viewer.
    Outcome Offer(const Shared& shared) override;

    std::string opener;
};

}  // namespace solvanta::platform
