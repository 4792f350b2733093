// Hands links and pictures to the player's other programs.
#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Service.h"

namespace solvanta::platform {

class Launcher : public Service {
public:
    struct Shared {
        Path file;
        std::string subject;
        std::string text;
    };

    // Links may come from a server, so anything but an http, https or mailto link is refused, with false.
    bool OpenUrl(const std::string& url) { return IsOpenable(url) && Open(url); }

    // Opens the share sheet, and does not wait for it.
    virtual void Share(const Shared& shared) = 0;

private:
    static bool IsOpenable(std::string_view url);
    virtual bool Open(const std::string& url) = 0;
};

// For runs without a window.
class RecordingLauncher final : public Launcher {
public:
    std::vector<std::string> opened;
    std::vector<Shared> shares;

    void Share(const Shared& shared) override { shares.push_back(shared); }

private:
    bool Open(const std::string& url) override;
};

}  // namespace solvanta::platform
