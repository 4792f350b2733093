/*
 * Sends HTTP requests that routines poll, and lets plain fetches with the same address and limit
 * join one request. Downloads own a Fetch together, while the shared map only watches it, so the
 * last Download to go destroys it and cancels an unanswered request. The reply callback fills the
 * Fetch and then sets isDone; from then on the accessors read the stored reply.
 */
#include "data/content/Download.h"

#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace solvanta {

// The request and its reply. It cancels the request when the last download that waits for it goes.
struct Download::Fetch {
    explicit Fetch(platform::Http& http) : http(http) {}
    ~Fetch() {
        if (!isDone) http.Cancel(request);
    }
    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;

    platform::Http& http;
    platform::Http::RequestId request{};
    platform::HttpResponse response;
    bool isDone = false;
    bool isKept = false;
};

namespace {

// The fetches under way that a download of the same address may join, by their address and limit.
using Shared = std::map<std::pair<std::string, size_t>, std::weak_ptr<Download::Fetch>>;

bool IsPlainFetch(const platform::HttpRequest& request) {
    return request.method == "GET" && request.headers.empty() && request.body.empty();
}

std::shared_ptr<Download::Fetch> Send(platform::HttpRequest toSend) {
    // Taken before toSend is moved away. The timeout is not part of the key, so a download that
    // joins gets the first one's timeout.
    const std::pair key(toSend.url, toSend.maxReplyBytes);
    const bool canShare = IsPlainFetch(toSend);
    if (canShare) {
        // A cancelled fetch leaves an expired entry behind. It locks to null, so the address is
        // asked again and the entry overwritten.
        if (std::shared_ptr<Download::Fetch> underWay = RunState<Shared>()[key].lock()) return underWay;
    }
    auto& http = Service<platform::Http>();
    auto fetch = std::make_shared<Download::Fetch>(http);
    // A plain pointer, since a shared one in the callback would keep the fetch alive and dropping
    // the downloads would no longer cancel it. It relies on Cancel to keep the callback from
    // running later.
    Download::Fetch* answered = fetch.get();
    fetch->request =
        http.Send(std::move(toSend), [answered, key, canShare](const platform::HttpResponse& reply) {
            if (reply.failure == platform::HttpFailure::Refused)
                Log::Error(key.first + " is refused: " + reply.error);
            answered->response = reply;
            if (!reply.Succeeded()) answered->response.body.clear();
            answered->isDone = true;
            // A later download of the address asks again.
            if (canShare) RunState<Shared>().erase(key);
        });
    if (canShare) RunState<Shared>()[key] = fetch;
    return fetch;
}

}  // namespace

Download::Download(std::string url, size_t maxBytes, double timeoutSeconds)
    : Download(platform::HttpRequest{
          .url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxReplyBytes = maxBytes}) {}

Download::Download(platform::HttpRequest toSend) : fetch(Send(std::move(toSend))) {}

Download::~Download() = default;

bool Download::IsDone() const {
    return fetch->isDone;
}

float Download::Progress() const {
    return fetch->isDone ? 1 : fetch->http.Progress(fetch->request);
}

bool Download::Succeeded() const {
    return fetch->response.Succeeded();
}

const std::string& Download::Bytes() const {
    return fetch->response.body;
}

bool Download::TakeTheKeeping() {
    // The first caller finds false and gets true; later ones find true and get false.
    return !std::exchange(fetch->isKept, true);
}

std::string Download::Error() const {
    // An answer without an error text gives its status, such as "HTTP 404".
    if (!fetch->isDone) return "No answer";
    return fetch->response.error.empty() ? "HTTP " + std::to_string(fetch->response.status)
                                         : fetch->response.error;
}

}  // namespace solvanta
