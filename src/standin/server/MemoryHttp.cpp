/*
 * Carries requests to a server in memory in two steps: Send stores a request with its fault and
 * sending time, and Poll later delivers it, waits out its delay on the given clock and runs its
 * completion. Ids only grow, so both maps run from the oldest request to the newest. Completions
 * run only inside Poll, so a sender hears nothing until someone polls.
 */
#include "standin/server/MemoryHttp.h"

#include <algorithm>

#include "standin/server/Server.h"

namespace solvanta::standin {
namespace {

using platform::HttpFailure;
using platform::HttpResponse;

// A long run must not keep every request and download it ever made.
constexpr size_t MaxLogged = 5000;

HttpResponse Unreachable() {
    return {.failure = HttpFailure::Unreachable, .error = "Could not connect"};
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

MemoryHttp::RequestId MemoryHttp::Send(platform::HttpRequest request, Completion completion) {
    const RequestId id = ++lastId;
    log[id] = {request};
    if (log.size() > MaxLogged) log.erase(log.begin());

    Flight& flight = flights[id] = {std::move(request), std::move(completion), {}, clock.UtcNow()};
    // The fault is claimed now, so the order of sending decides who gets it; a request sent
    // offline uses none up.
    if (networkOn) {
        flight.fault = TakeFault(flight.request.url);
    } else {
        flight.response = Unreachable();
    }
    return id;
}

void MemoryHttp::Cancel(RequestId id) {
    flights.erase(id);
}

float MemoryHttp::Progress(RequestId id) const {
    const auto found = flights.find(id);
    if (found == flights.end() || found->second.duration <= 0 || found->second.fault.loss != Loss::None)
        return 0;
    return static_cast<float>(std::clamp(Elapsed(found->second) / found->second.duration, 0.0, 1.0));
}

void MemoryHttp::Poll() {
    // Completions may send and cancel; what they send waits for the next poll.
    const RequestId newest = lastId;
    for (auto next = flights.begin(); next != flights.end() && next->first <= newest;) {
        const RequestId id = next->first;
        Flight& flight = next->second;
        // Going offline also replaces a reply that the server has already given but that is still
        // held back.
        if (!networkOn) {
            flight.response = Unreachable();
            flight.duration = 0;
        }
        if (!flight.response) Deliver(flight);

        if (flight.duration <= 0 || Elapsed(flight) >= flight.duration) {
            // Leaves the map before its completion runs, so that the completion can cancel this id
            // or find the client idle.
            const Flight landed = std::move(flights.extract(next).mapped());
            if (const auto entry = log.find(id); entry != log.end()) entry->second.response = landed.response;
            if (landed.completion) landed.completion(*landed.response);
        }
        // The completion may have cancelled other flights, so the next one is looked up by id.
        next = flights.upper_bound(id);
    }
}

std::vector<MemoryHttp::Exchange> MemoryHttp::Log(std::string_view match) const {
    std::vector<Exchange> found;
    for (const auto& [id, exchange] : log) {
        if (Contains(exchange.request.url, match)) found.push_back(exchange);
    }
    return found;
}

// With skip 1 and times 2, the first matching request passes, the next two are hit and the fourth
// passes. A request that one fault skips can still meet a later one.
MemoryHttp::Fault MemoryHttp::TakeFault(std::string_view url) {
    for (Fault& fault : faults) {
        if (fault.times == 0 || !Contains(url, fault.match)) continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times != Fault::Always) --fault.times;
        return fault;
    }
    return {};
}

// Takes the request to the server, and settles what its sender will get and when.
void MemoryHttp::Deliver(Flight& flight) {
    const Fault& fault = flight.fault;
    // The slash keeps a longer port, such as 10, from passing for port 1.
    if (!server || !flight.request.url.starts_with(std::string(Address) + '/')) {
        flight.response = Unreachable();
        return;
    }

    if (fault.status != 0) {
        flight.response = {.status = fault.status, .body = fault.body};
    } else if (fault.loss != Loss::Request) {
        flight.response = server->Handle(flight.request);
        if (fault.garble) flight.response->body.resize(flight.response->body.size() / 2);
    }
    if (flight.response && flight.response->body.size() > flight.request.maxReplyBytes)
        flight.response = {.failure = HttpFailure::Refused,
                           .error = platform::TooLongReplyError(flight.request)};

    flight.duration = fault.delaySeconds;
    // Comes last, since the server may have acted and the sender must still see a time-out. A
    // delay equal to the time-out counts as one.
    if (fault.loss != Loss::None || fault.delaySeconds >= flight.request.timeoutSeconds) {
        flight.response = {.failure = HttpFailure::TimedOut, .error = "Timed out"};
        flight.duration = flight.request.timeoutSeconds;
    }
}

// Counts from the sending, not from the delivery.
double MemoryHttp::Elapsed(const Flight& flight) const {
    return std::chrono::duration<double>(clock.UtcNow() - flight.sentAt).count();
}

}  // namespace solvanta::standin
