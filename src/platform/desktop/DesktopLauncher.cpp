#include "platform/desktop/DesktopLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "platform/Url.h"
#include "platform/desktop/SdlServices.h"

extern char** environ;

namespace solvanta::platform {
namespace {

// The opener runs without a shell, and without our files and sockets, which it might keep open for as long as
// the browser that it starts.
pid_t Spawn(const std::string& program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::string programArgument = program;
    std::string linkArgument = argument;
    char* arguments[] = {programArgument.data(), linkArgument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : child;
}

}  // namespace

Launcher::Outcome DesktopLauncher::Offer(const Shared& shared) {
    std::string url = "file://";
    for (const Path& part : std::filesystem::absolute(shared.file).relative_path())
        url += "/" + EscapeUrl(part.string());
    return Open(url);
}

Launcher::Outcome DesktopLauncher::Open(const std::string& url) {
    const pid_t child = Spawn(opener, url);
    if (child < 0) return [] { return Opening::Failed; };

    // Asked once a frame; the answer, once known, is kept, since the child can be waited for only once.
    auto known = std::make_shared<std::optional<Opening>>();
    return [child, known] {
        if (*known) return **known;
        int status = 0;
        const pid_t waited = waitpid(child, &status, WNOHANG);
        if (waited == 0 || (waited < 0 && errno == EINTR)) return Opening::Underway;
        // Where the child cannot be waited for, nothing says that it failed.
        *known =
            waited < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0) ? Opening::Opened : Opening::Failed;
        return **known;
    };
}

std::shared_ptr<Launcher> MakeLauncher() {
    return std::make_shared<DesktopLauncher>();
}

}  // namespace solvanta::platform
