#include "standin/server/SocketFront.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/Url.h"
#include "standin/server/Server.h"

namespace solvanta::standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t WorkerCount = 4;
constexpr time_t SilenceSeconds = 1;  // A silent peer holds a worker, and so the shutdown, this long at most.

// The library's default would let a second server share a port that is taken.
void AllowQuickRebind(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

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

}  // namespace

struct SocketFront::Listener {
    httplib::Server http;
    socket_t socket = INVALID_SOCKET;
    std::atomic<bool> ended = false;
    std::thread thread;
};

SocketFront::SocketFront(Server& server, int wantedPort) : listener(std::make_unique<Listener>()) {
    httplib::Server& http = listener->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    http.set_socket_options([this](socket_t socket) {
        AllowQuickRebind(socket);
        listener->socket = socket;
    });
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(SilenceSeconds);
    http.set_read_timeout(SilenceSeconds);
    http.set_payload_max_length(Server::MaxBodyBytes);

    const auto forward = [this, &server](const httplib::Request& request, httplib::Response& response) {
        CopyReply(server.Handle(CopyRequest(request, Address())), response);
    };
    http.Get(".*", forward).Post(".*", forward).Put(".*", forward);

    // What the library turns away by itself gets a body too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) CopyReply(ErrorReply(response.status, "Refused"), response);
    });

    port = wantedPort == 0 ? http.bind_to_any_port(Loopback) : wantedPort;
    const bool bound = wantedPort == 0 ? port > 0 : http.bind_to_port(Loopback, port);
    if (!bound) throw std::runtime_error(fmt::format("Cannot listen on port {}", wantedPort));

    // The library queues five connections. A login opens more at once, and the rest would wait a second.
    listen(listener->socket, SOMAXCONN);

    listener->thread = std::thread([this] {
        listener->http.listen_after_bind();
        listener->ended = true;
    });
    // A stop that came before the loop began would be lost.
    while (!http.is_running() && !listener->ended) std::this_thread::yield();
}

SocketFront::~SocketFront() {
    listener->http.stop();
    listener->thread.join();
}

std::string SocketFront::Address() const {
    return fmt::format("http://{}:{}", Loopback, port);
}

}  // namespace solvanta::standin
