// Hands links and pictures to the player's other programs, and learns whether one took them.
#pragma once

#include <functional>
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

    // The answer comes from Poll, never inside this call: false when no program took the link or the one that
    // did failed, and at once for anything but an http, https or mailto link, since links may come from a
    // server.
    void OpenUrl(const std::string& url, std::function<void(bool opened)> done);

    // Opens the share sheet, or where there is none the picture itself, and answers from Poll as OpenUrl
    // does.
    void Share(const Shared& shared, std::function<void(bool opened)> done);

    void Poll() override;

protected:
    enum class Opening { Underway, Opened, Failed };

    // Starts handing the link on, and gives what tells how that went; that is asked once a frame until the
    // outcome is known, so it must not wait.
    using Outcome = std::function<Opening()>;
    virtual Outcome Open(const std::string& url) = 0;
    virtual Outcome Offer(const Shared& shared) = 0;

private:
    struct Pending {
        Outcome outcome;
        std::function<void(bool)> done;
    };

    static bool IsOpenable(std::string_view url);

    std::vector<Pending> pending;
};

// For runs without a window. It takes every link unless told that there is no program to take them.
class RecordingLauncher final : public Launcher {
public:
    std::vector<std::string> opened;
    std::vector<Shared> shares;
    bool refuses = false;

private:
    Outcome Open(const std::string& url) override;
    Outcome Offer(const Shared& shared) override;
    Outcome Answer() const;
};

}  // namespace solvanta::platform
