#include "platform/Launcher.h"

#include <algorithm>

#include "platform/Url.h"

namespace solvanta::platform {

bool Launcher::IsOpenable(std::string_view url) {
    const auto isVisible = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return IsWebUrl(url) || (url.starts_with("mailto:") && std::ranges::all_of(url, isVisible));
}

bool RecordingLauncher::Open(const std::string& url) {
    opened.push_back(url);
    return true;
}

}  // namespace solvanta::platform
