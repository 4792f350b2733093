#include "platform/Console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace solvanta::platform::Console {
namespace {

// Straight to the descriptor, past the C library's buffers: those would keep a failure for a later call to
// find, and a buffer that is still full when the process ends is lost.
void WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

void GiveNothingToTheClosed() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number, which is this one, as the lower ones are open by now.
        const int opened = open("/dev/null", O_RDWR);
        if (opened >= 0 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
    }
}

void OnBrokenPipe(int) {}

}  // namespace

void Prepare() {
    GiveNothingToTheClosed();
    // A handler that does nothing rather than an ignored signal, because the programs that the game starts
    // (the browser, for a link) would inherit the ignoring, but not a handler. The write then fails with
    // EPIPE, like any other that fails.
    struct sigaction action {};
    action.sa_handler = OnBrokenPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

void Write(std::string_view text) {
    WriteAll(STDOUT_FILENO, text);
}

void WriteError(std::string_view text) {
    WriteAll(STDERR_FILENO, text);
}

}  // namespace solvanta::platform::Console
