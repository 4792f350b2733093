// HTTP without sockets: reaches a Server in memory and on the given clock, with the faults a test scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace solvanta::standin {

class Server;

class MemoryHttp final : public platform::Http {
public:
    // Where the server seems to be. Every other host is unreachable.
    static constexpr std::string_view Address = "http://127.0.0.1:1";

    enum class Loss {
        None,
        Request,  // The server never sees it; the sender times out.
        Reply,    // The server acts on it; the sender times out.
    };

    // What befalls the next requests whose URL contains `match`. The oldest fault that fits is used.
    struct Fault {
        static constexpr int Always = -1;

        std::string match;
        int skip = 0;             // Lets this many through first.
        int times = 1;            // Or Always.
        double delaySeconds = 0;  // Holds the reply back, up to the request's time-out.
        Loss loss = Loss::None;
        bool garble = false;  // The server acts, and only the first half of its reply arrives.
        int status = 0;       // When set, this status and `body` answer in the server's place.
        std::string body;
    };

    struct Exchange {
        platform::HttpRequest request;
        std::optional<platform::HttpResponse> response;  // What the sender got, once it has.
    };

    MemoryHttp(Server& server, const platform::Clock& clock) : server(&server), clock(clock) {}

    RequestId Send(platform::HttpRequest request, Completion completion) override;
    void Cancel(RequestId id) override;
    float Progress(RequestId id) const override;
    bool IsReachable() const override { return networkOn; }
    void Poll() override;

    // Switching the network off also fails what is on its way.
    void SetNetwork(bool on) { networkOn = on; }

    // Another server, as after a restart; null is a server that is down while the network is up.
    void SetServer(Server* replacement) { server = replacement; }

    void Script(Fault fault) { faults.push_back(std::move(fault)); }
    void ClearFaults() { faults.clear(); }
    bool IsIdle() const { return flights.empty(); }

    // Every request so far whose URL contains `match`, oldest first.
    std::vector<Exchange> Log(std::string_view match = {}) const;
    void ClearLog() { log.clear(); }

private:
    struct Flight {
        platform::HttpRequest request;
        Completion completion;
        Fault fault;
        platform::TimePoint sentAt;
        double duration = 0;
        std::optional<platform::HttpResponse> response;
    };

    Fault TakeFault(std::string_view url);
    void Deliver(Flight& flight);
    double Elapsed(const Flight& flight) const;

    Server* server;
    const platform::Clock& clock;
    bool networkOn = true;
    RequestId lastId = 0;
    std::map<RequestId, Flight> flights;
    std::map<RequestId, Exchange> log;
    std::vector<Fault> faults;
};

}  // namespace solvanta::standin
