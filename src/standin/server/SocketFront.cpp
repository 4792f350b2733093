#include "standin/server/SocketFront.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <list>
#include <system_error>
#include <thread>

#include "platform/Console.h"
#include "platform/Url.h"
#include "standin/server/IncomingRequest.h"
#include "standin/server/Router.h"
#include "standin/server/Server.h"

namespace solvanta::standin {
namespace {

using Clock = std::chrono::steady_clock;
using State = IncomingRequest::State;

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 4;
// A request must arrive whole this soon, so that a slow peer holds its place only that long. A peer that has
// sent nothing by then is closed without a reply: it has no request to refuse.
constexpr auto RequestTime = std::chrono::seconds(3);
// A refused peer gets this long to read why before the connection is closed.
constexpr auto LingerTime = std::chrono::seconds(1);
// A reply must have gone out this soon; it holds a worker meanwhile.
constexpr auto WriteTime = std::chrono::seconds(5);
// After the listening socket fails, the front waits this long before it tries again, rather than spin.
constexpr auto FaultPause = std::chrono::milliseconds(100);
constexpr size_t ReadPieceBytes = 64 << 10;
// What each connection may hold without counting against the bytes of all peers together: more than the
// head and body of any plain request, so that those are never turned away for others' bodies.
constexpr size_t UncountedBytes = 64 << 10;

platform::HttpRequest CopyRequest(const httplib::Request& from, const std::string& address) {
    platform::HttpRequest to{.body = from.body};
    if (from.is_multipart_form_data()) {
        // The library has taken the body apart. Routes get it whole, as they do in memory.
        platform::FormFields fields;
        std::vector<platform::FormFile> files;
        for (const auto& [name, part] : from.files) {
            if (part.filename.empty()) {
                fields.emplace_back(name, part.content);
            } else {
                files.push_back({name, part.filename, part.content_type, part.content});
            }
        }
        to = platform::MultipartPost({}, fields, files);
    }
    to.method = from.method;
    to.url = address + from.target;
    for (const auto& [name, value] : from.headers) to.headers.emplace(name, value);
    return to;
}

void CopyReply(platform::HttpResponse from, httplib::Response& to) {
    to.status = from.status;
    to.body = std::move(from.body);
    for (const auto& [name, value] : from.headers) to.set_header(name, value);
}

// A request that has arrived whole, handed to the HTTP library as though it came from its own socket.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(const std::string& request, int socket) : request(request), socket_(socket) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* out, size_t size) override {
        const size_t count = std::min(size, request.size() - at);
        std::copy_n(request.data() + at, count, out);
        at += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, size_t size) override {
        reply.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = Loopback, port = 0; }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = Loopback, port = 0; }
    socket_t socket() const override { return socket_; }

    std::string reply;

private:
    const std::string& request;
    size_t at = 0;
    socket_t socket_;
};

// The HTTP library, given requests that the front has read.
class Answerer final : public httplib::Server {
public:
    std::string Answer(const std::string& request, int socket) {
        ArrivedStream stream(request, socket);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return std::move(stream.reply);
    }
};

std::string RefusalReply(int status, std::string_view reason) {
    const platform::HttpResponse reply = ErrorReply(status, "Refused");
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, reason, reply.body.size(), reply.body);
}

// Sends what the socket takes at once; a refusal is short enough to go whole.
void SendNow(int socket, std::string_view bytes) {
    std::ignore = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool SendAll(int socket, std::string_view bytes) {
    const Clock::time_point deadline = Clock::now() + WriteTime;
    while (!bytes.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd writable{.fd = socket, .events = POLLOUT};
        if (left.count() <= 0 || poll(&writable, 1, static_cast<int>(left.count())) <= 0) return false;
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (sent > 0) bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

std::string BusyReply() {
    return RefusalReply(Status::Unavailable, "Service Unavailable");
}

std::string RefusalOf(State why) {
    switch (why) {
        case State::HeadersTooLarge:
            return RefusalReply(Status::HeadersTooLarge, "Request Header Fields Too Large");
        case State::BodyTooLarge: return RefusalReply(Status::TooLarge, "Payload Too Large");
        case State::Incomplete: return RefusalReply(Status::TooSlow, "Request Timeout");
        default: return RefusalReply(Status::BadRequest, "Bad Request");
    }
}

size_t Counted(size_t heldBytes) {
    return heldBytes - std::min(heldBytes, UncountedBytes);
}

struct Connection {
    int socket;
    Clock::time_point deadline;
    IncomingRequest request{Server::MaxBodyBytes};
    size_t counted = 0;    // Of what the request holds, the bytes counted against all peers' room.
    bool refused = false;  // Then only waiting for the peer to read the refusal and go.
};

// Says what went wrong with the listening socket the first time it does, and again only once it has
// worked in between or fails in another way.
void Report(int& last, int error, std::string_view call) {
    if (std::exchange(last, error) == error || error == 0) return;
    Console::PrintError("Stand-in server: {} on the listening socket failed: {}. It goes on trying.\n", call,
                        std::error_code(error, std::generic_category()).message());
}

}  // namespace

// One thread reads every connection until its request is whole, so a slow peer holds no worker; the workers
// only answer.
struct SocketFront::Listener {
    explicit Listener(PeerLimits limits) : limits(limits) {}

    const PeerLimits limits;
    Answerer http;
    httplib::ThreadPool workers{WorkerCount};
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> stopping = false;
    std::atomic<size_t> answering = 0;
    std::atomic<size_t> held = 0;  // Counted bytes of every request still arriving or waiting for a worker.
    std::list<Connection> connections;
    Clock::time_point acceptResumes;  // Until then the listening socket is left alone after a failure.
    int pollError = 0;                // The last errors reported, so that a lasting one is said once.
    int acceptError = 0;
    std::thread thread;

    ~Listener() {
        stopping = true;
        Wake();
        if (thread.joinable()) thread.join();
        workers.shutdown();
        for (const Connection& connection : connections) close(connection.socket);
        close(socket);
        close(wake);
    }

    size_t Open() const { return connections.size() + answering; }
    void Wake() {
        const uint64_t one = 1;
        std::ignore = write(wake, &one, sizeof one);
    }
    void Run();
    bool Wait(std::vector<pollfd>& waits);
    void Accept();
    int TakeOne();
    void SendAwayLongestWaiting();
    void Read(Connection& connection);
    bool Hold(Connection& connection, size_t moreBytes);
    void Release(Connection& connection);
    void Refuse(Connection& connection, std::string_view reply);
    bool Expire(Connection& connection);
};

void SocketFront::Listener::Run() {
    std::vector<pollfd> waits;
    while (!stopping) {
        if (!Wait(waits)) continue;

        if (waits[0].revents & POLLIN) {
            uint64_t count = 0;
            std::ignore = read(wake, &count, sizeof count);
        }
        // The connections polled lead the list, in the order of their waits.
        auto connection = connections.begin();
        for (auto polled = waits.begin() + 2; polled != waits.end(); ++polled) {
            if (polled->revents != 0) Read(*connection);
            connection = connection->socket < 0 || Expire(*connection) ? connections.erase(connection)
                                                                       : std::next(connection);
        }
        if (waits[1].revents & POLLIN) Accept();
    }
}

// False when the wait failed, and nothing is known of the sockets.
bool SocketFront::Listener::Wait(std::vector<pollfd>& waits) {
    const Clock::time_point now = Clock::now();
    waits.assign({{.fd = wake, .events = POLLIN}, {.fd = socket, .events = POLLIN}});
    // Only requests that have arrived whole stop the front from taking more.
    if (answering >= limits.connections || now < acceptResumes) waits.back().events = 0;
    Clock::time_point next = now + RequestTime;
    if (now < acceptResumes) next = acceptResumes;
    for (const Connection& connection : connections) {
        waits.push_back({.fd = connection.socket, .events = POLLIN});
        next = std::min(next, connection.deadline);
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
    if (poll(waits.data(), waits.size(), static_cast<int>(std::max<long>(wait, 0))) >= 0) {
        Report(pollError, 0, "poll");
        return true;
    }
    if (errno != EINTR) {
        Report(pollError, errno, "poll");
        std::this_thread::sleep_for(FaultPause);
    }
    return false;
}

// Takes at most a table's worth at a time, so that a flood of connections does not stop the reading of
// those already taken.
void SocketFront::Listener::Accept() {
    for (size_t taken = 0; taken < limits.connections && answering < limits.connections; ++taken) {
        const int accepted = TakeOne();
        if (accepted < 0) return;
        const int yes = 1;
        setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (Open() >= limits.connections) SendAwayLongestWaiting();
        Connection& connection =
            connections.emplace_back(Connection{.socket = accepted, .deadline = Clock::now() + RequestTime});
        // A client's request is often there before the connection is taken, and is then answered at once.
        Read(connection);
        if (connection.socket < 0) connections.pop_back();
    }
}

// The next connection waiting, or -1 when there is none for now. Out of descriptors or memory, the listening
// socket stays readable, so the front pauses rather than spin, and goes on reading the peers that it has.
int SocketFront::Listener::TakeOne() {
    for (;;) {
        const int accepted = accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted >= 0) {
            Report(acceptError, 0, "accept");
            return accepted;
        }
        // A peer that gave up while it waited costs nothing; the next one may be there.
        if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
        if (errno != EAGAIN) {
            Report(acceptError, errno, "accept");
            acceptResumes = Clock::now() + FaultPause;
        }
        return -1;
    }
}

// A peer that has already been refused goes first; then the one that has held its place longest without
// sending a byte; only then the one that has waited longest for the rest of its request. A client writes its
// request as soon as it has connected, so a silent peer is the one holding a place for nothing.
void SocketFront::Listener::SendAwayLongestWaiting() {
    auto leaving = std::ranges::find_if(connections, &Connection::refused);
    if (leaving == connections.end())
        leaving = std::ranges::find_if(connections,
                                       [](const Connection& held) { return held.request.Held() == 0; });
    if (leaving == connections.end()) leaving = connections.begin();
    if (!leaving->refused && leaving->request.Held() > 0)
        SendNow(leaving->socket, RefusalOf(State::Incomplete));
    Release(*leaving);
    close(leaving->socket);
    connections.erase(leaving);
}

void SocketFront::Listener::Read(Connection& connection) {
    char piece[ReadPieceBytes];
    const ssize_t count = recv(connection.socket, piece, sizeof piece, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) {
        Release(connection);
        close(std::exchange(connection.socket, -1));
        return;
    }
    if (connection.refused) return;  // What a refused peer still sends is dropped unread.
    if (!Hold(connection, static_cast<size_t>(count))) return Refuse(connection, BusyReply());

    const State state = connection.request.Add({piece, static_cast<size_t>(count)});
    if (state == State::Incomplete) return;
    if (state != State::Complete) return Refuse(connection, RefusalOf(state));

    // The worker owns the socket from here, and gives back the room that the request takes once it is done.
    const int answered = std::exchange(connection.socket, -1);
    ++answering;
    workers.enqueue([this, answered, counted = connection.counted, request = connection.request.Take()] {
        SendAll(answered, http.Answer(request, answered));
        shutdown(answered, SHUT_RDWR);
        close(answered);
        held -= counted;
        --answering;
        Wake();  // The front may have stopped accepting for want of room.
    });
}

// Counts the bytes about to be added to the request against the room of all peers, if there is room.
bool SocketFront::Listener::Hold(Connection& connection, size_t moreBytes) {
    const size_t counted = Counted(connection.request.Held() + moreBytes);
    if (held - connection.counted + counted > limits.heldBytes) return false;
    held += counted - connection.counted;
    connection.counted = counted;
    return true;
}

void SocketFront::Listener::Release(Connection& connection) {
    held -= std::exchange(connection.counted, 0);
    std::ignore = connection.request.Take();
}

void SocketFront::Listener::Refuse(Connection& connection, std::string_view reply) {
    SendNow(connection.socket, reply);
    shutdown(connection.socket, SHUT_WR);
    Release(connection);
    connection.refused = true;
    connection.deadline = Clock::now() + LingerTime;
}

bool SocketFront::Listener::Expire(Connection& connection) {
    if (Clock::now() < connection.deadline) return false;
    if (!connection.refused && connection.request.Held() > 0) {
        Refuse(connection, RefusalOf(State::Incomplete));
        return false;
    }
    close(connection.socket);
    return true;
}

SocketFront::SocketFront(Server& server, int wantedPort, PeerLimits limits)
    : listener(std::make_unique<Listener>(limits)) {
    httplib::Server& http = listener->http;
    http.set_payload_max_length(Server::MaxBodyBytes);
    const auto forward = [this, &server](const httplib::Request& request, httplib::Response& response) {
        CopyReply(server.Handle(CopyRequest(request, Address())), response);
    };
    http.Get(".*", forward).Post(".*", forward).Put(".*", forward);

    // What the library turns away by itself gets a body too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) CopyReply(ErrorReply(response.status, "Refused"), response);
    });

    // The default would let a second server share a port that is taken.
    const int yes = 1;
    setsockopt(listener->socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The system hands over a connection once its first bytes are there, so that a client is taken with its
    // request however late its thread was to write it, and a peer that only holds a place waits outside
    // the table meanwhile. One that stays silent is handed over after this long all the same.
    const int silentSeconds = 1;
    setsockopt(listener->socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &silentSeconds, sizeof silentSeconds);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(wantedPort))};
    inet_pton(AF_INET, Loopback, &address.sin_addr);
    socklen_t size = sizeof address;
    if (listener->socket < 0 || listener->wake < 0 ||
        bind(listener->socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener->socket, SOMAXCONN) != 0 ||
        getsockname(listener->socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error(fmt::format("Cannot listen on port {}", wantedPort));
    }
    port = ntohs(address.sin_port);
    listener->thread = std::thread([this] { listener->Run(); });
}

SocketFront::~SocketFront() = default;

std::string SocketFront::Address() const {
    return fmt::format("http://{}:{}", Loopback, port);
}

}  // namespace solvanta::standin
