/*
 * Keeps each request in one list until Poll finds its outcome settled, so a callback is run only
 * from Poll. OpenUrl and Share start the work through Open and Offer, which a derived class
 * supplies; RecordingLauncher notes the request and answers from its flag.
 */
#include "platform/Launcher.h"

#include <algorithm>

#include "platform/Url.h"

namespace solvanta::platform {

bool Launcher::IsOpenable(std::string_view url) {
    // Space, control characters and DEL rule out a mailto link. Taking the letter as unsigned lets
    // bytes from 0x80 up pass, where a signed char would be negative.
    const auto isVisible = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return IsWebUrl(url) || (url.starts_with("mailto:") && std::ranges::all_of(url, isVisible));
}

void Launcher::OpenUrl(const std::string& url, std::function<void(bool opened)> done) {
    // A refused link gets an outcome that has already failed, so it too is answered from Poll.
    Outcome outcome = IsOpenable(url) ? Open(url) : Outcome([] { return Opening::Failed; });
    pending.push_back({std::move(outcome), std::move(done)});
}

void Launcher::Share(const Shared& shared, std::function<void(bool opened)> done) {
    pending.push_back({Offer(shared), std::move(done)});
}

void Launcher::Poll() {
    // A callback may open another link, so the finished ones are taken out before any is called.
    std::vector<std::pair<std::function<void(bool)>, bool>> finished;
    std::erase_if(pending, [&](Pending& entry) {
        const Opening opening = entry.outcome();
        if (opening == Opening::Underway) return false;
        if (entry.done) finished.emplace_back(std::move(entry.done), opening == Opening::Opened);
        return true;
    });
    for (auto& [done, opened] : finished) done(opened);
}

Launcher::Outcome RecordingLauncher::Open(const std::string& url) {
    opened.push_back(url);
    return Answer();
}

Launcher::Outcome RecordingLauncher::Offer(const Shared& shared) {
    shares.push_back(shared);
    return Answer();
}

Launcher::Outcome RecordingLauncher::Answer() const {
    const Opening outcome = refuses ? Opening::Failed : Opening::Opened;
    // The answer is fixed here, so changing refuses later leaves waiting requests alone.
    return [outcome] { return outcome; };
}

}  // namespace solvanta::platform
