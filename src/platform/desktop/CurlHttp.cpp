/*
 * Keeps the main thread's side of each request while another thread transfers it. A ticket holds
 * the completion under the request's id, and outcomes gather in one list until a poll takes that
 * list and matches them to tickets. An outcome whose ticket is gone is dropped, so a cancelled
 * request stays silent.
 */
#include "platform/desktop/CurlHttp.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace solvanta::platform {
namespace {

constexpr std::chrono::seconds LinkCheckInterval{1};

// A machine with nothing but loopback counts as linked: whatever it talks to lives on it.
bool HasLink() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;
    bool anyDevice = false;
    bool anyRunning = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (entry->ifa_flags & IFF_LOOPBACK) continue;
        anyDevice |= (entry->ifa_flags & IFF_UP) != 0;
        anyRunning |= (entry->ifa_flags & IFF_RUNNING) != 0;
    }
    freeifaddrs(interfaces);
    // With loopback and an enabled but unplugged network card, anyDevice is true and anyRunning
    // false, so there is no link.
    return anyRunning || !anyDevice;
}

}  // namespace

CurlHttp::CurlHttp() : CurlHttp(Options()) {}

// The parameter has been moved from by the time transfers is built, hence this->options.
CurlHttp::CurlHttp(Options options) : options(std::move(options)), transfers(this->options.certificateFile) {}

Http::RequestId CurlHttp::Send(HttpRequest request, Completion completion) {
    const RequestId id = ++lastId;
    Ticket& ticket = tickets[id] = {std::move(completion)};
    if (forcedOffline) {
        ready.push_back({id, {.failure = HttpFailure::Unreachable, .error = "The network is switched off"}});
    } else {
        ticket.meter = std::make_shared<CurlTransfers::Meter>();
        transfers.Start(id, std::move(request), ticket.meter);
    }
    return id;
}

void CurlHttp::Cancel(RequestId id) {
    // The outcome may already wait in ready, or come later; without a ticket it is skipped at
    // delivery.
    const auto ticket = tickets.extract(id);
    if (ticket && ticket.mapped().meter) transfers.Cancel(id);
}

float CurlHttp::Progress(RequestId id) const {
    const auto found = tickets.find(id);
    if (found == tickets.end() || !found->second.meter) return 1;
    return found->second.meter->Progress();
}

bool CurlHttp::IsReachable() const {
    // Listing the interfaces is a system call, so its answer is kept for LinkCheckInterval however
    // often this is asked.
    if (const auto now = std::chrono::steady_clock::now(); options.needsNetwork && now >= nextLinkCheck) {
        hasLink = HasLink();
        nextLinkCheck = now + LinkCheckInterval;
    }
    return hasLink && !forcedOffline;
}

void CurlHttp::WaitForReplies() {
    isStepped = true;
    transfers.AwaitAll();
    std::ranges::move(transfers.TakeOutcomes(), std::back_inserter(ready));
}

void CurlHttp::Poll() {
    if (!isStepped) std::ranges::move(transfers.TakeOutcomes(), std::back_inserter(ready));
    // Emptying ready first leaves a request that a completion sends while offline to the next
    // poll.
    Deliver(std::exchange(ready, {}));
}

// In the order the requests were sent. A completion may send or cancel other requests.
void CurlHttp::Deliver(std::vector<CurlTransfers::Outcome> batch) {
    std::ranges::sort(batch, {}, &CurlTransfers::Outcome::id);
    for (const CurlTransfers::Outcome& outcome : batch) {
        const auto ticket = tickets.extract(outcome.id);
        if (ticket && ticket.mapped().completion) ticket.mapped().completion(outcome.response);
    }
}

}  // namespace solvanta::platform
