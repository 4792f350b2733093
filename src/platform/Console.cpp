#include "platform/Console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <mutex>

namespace solvanta::platform::Console {
namespace {

std::atomic<WhenStalled> whenStalled = WhenStalled::Wait;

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

// The descriptor is shared with the programs that started this one, so it cannot be made non-blocking
// without making it so for them too. A pipe that says it takes more takes at least PIPE_BUF bytes at once
// without blocking; the lock keeps another thread from taking that room between the asking and the writing.
void WriteWhatIsTaken(int descriptor, std::string_view text) {
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    while (!text.empty()) {
        pollfd stream{descriptor, POLLOUT, 0};
        const int ready = poll(&stream, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (stream.revents & POLLOUT) == 0) return;
        const ssize_t written = write(descriptor, text.data(), std::min<size_t>(text.size(), PIPE_BUF));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

void WriteTo(int descriptor, std::string_view text) {
    if (whenStalled == WhenStalled::Drop) {
        WriteWhatIsTaken(descriptor, text);
    } else {
        WriteAll(descriptor, text);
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

void Prepare(WhenStalled stalled) {
    whenStalled = stalled;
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
    WriteTo(STDOUT_FILENO, text);
}

void WriteError(std::string_view text) {
    WriteTo(STDERR_FILENO, text);
}

}  // namespace solvanta::platform::Console
