#include "platform/desktop/CurlTransfers.h"

#include <curl/curl.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <map>

#include "platform/Url.h"

namespace solvanta::platform {
namespace {

constexpr long MaxRedirects = 5;
// With nothing to do the thread sleeps this long at most; a new order wakes it at once.
constexpr int IdleMilliseconds = 1000;

HttpFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpFailure::None;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR: return HttpFailure::Refused;
        default: return HttpFailure::Unreachable;
    }
}

void* OpenMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

// A program that the game starts, such as the desktop's opener of a link, would otherwise get a copy of every
// connection open at the time, and hold it open for as long as it runs.
curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// The signals that ask the game to stop, or to come to the front, keep going to the main thread, which
// had them all to itself before this thread was there.
class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGPIPE})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &before);
    }
    ~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t before{};
};

}  // namespace

float CurlTransfers::Meter::Progress() const {
    if (done) return 1;
    const auto got = static_cast<float>(received.load());
    const int64_t total = length.load();

    // Without a length it is a guess, which still tells a slow transfer from a stopped one.
    constexpr float GuessedRest = 4 << 20;
    return std::min(1.f, got / (total > 0 ? static_cast<float>(total) : got + GuessedRest));
}

// One request with its easy handle, which lives and dies on the transfer thread.
class CurlTransfers::Transfer {
public:
    Transfer(Id id, HttpRequest request, std::shared_ptr<Meter> meter)
        : id(id), request(std::move(request)), meter(std::move(meter)) {}

    ~Transfer() {
        if (multi) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // False when it could not begin, with the reason in the response.
    bool Start(CURLM* owner, const std::string& certificateFile) {
        const bool loopback = IsLoopbackUrl(request.url);
        if (!IsWebUrl(request.url)) return Fail(HttpFailure::Refused, "Not a web address");
        easy = curl_easy_init();
        if (!easy) return Fail(HttpFailure::Unreachable, "Out of memory");

        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (!certificateFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, certificateFile.c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
        // A transfer given up while its name is still being looked up would otherwise hold this thread, and
        // every other transfer with it, until the lookup ends, which takes as long as the system's resolver
        // waits for an answer that may never come.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
        SetMethod();
        SetHeaders();
        if (curl_multi_add_handle(owner, easy) != CURLM_OK)
            return Fail(HttpFailure::Unreachable, "Out of memory");
        multi = owner;
        return true;
    }

    void Finish(CURLcode code) {
        if (code == CURLE_FILESIZE_EXCEEDED || tooLong) {
            Fail(HttpFailure::Refused, TooLongReplyError(request));
            return;
        }
        if (code != CURLE_OK) {
            Fail(FailureOf(code), curl_easy_strerror(code));
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers[header->name] = header->value;
        }
        if (!response.Succeeded()) response.error = "HTTP " + std::to_string(status);
    }

    Outcome TakeOutcome() {
        meter->done = true;
        return {id, std::move(response)};
    }

    const Id id;

private:
    bool Fail(HttpFailure failure, std::string error) {
        response = {.failure = failure, .error = std::move(error)};
        return false;
    }

    // A reply without a length, or with a false one, is stopped once it passes the limit.
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        std::string& body = transfer.response.body;
        if (count > transfer.request.maxReplyBytes - body.size()) {
            transfer.tooLong = true;
            return 0;
        }
        body.append(bytes, count);
        curl_off_t length = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        transfer.meter->length = length;
        transfer.meter->received = body.size();
        return count;
    }

    void SetMethod() {
        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));

        // libcurl silently repeats a request when a kept connection dies before the reply. The server may
        // have acted on it by then, so anything but a download gets a connection of its own.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }

    void SetHeaders() {
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") == line.npos) headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    HttpRequest request;
    std::shared_ptr<Meter> meter;
    HttpResponse response;
    bool tooLong = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

CurlTransfers::CurlTransfers(std::string certificateFile)
    : certificateFile(std::move(certificateFile)), multi(OpenMulti()) {
    const SignalsHeldBack held;
    thread = std::thread([this] { Run(); });
}

CurlTransfers::~CurlTransfers() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(Multi(multi));
    thread.join();
    curl_multi_cleanup(Multi(multi));
    curl_global_cleanup();
}

void CurlTransfers::Start(Id id, HttpRequest request, std::shared_ptr<Meter> meter) {
    Place({.id = id, .request = std::move(request), .meter = std::move(meter)});
}

void CurlTransfers::Cancel(Id id) {
    Place({.id = id, .cancel = true});
}

void CurlTransfers::Place(Order order) {
    {
        const std::scoped_lock lock(mutex);
        if (!order.cancel) ++unsettled;
        orders.push_back(std::move(order));
    }
    // Written at once, rather than when the thread next looks.
    curl_multi_wakeup(Multi(multi));
}

std::vector<CurlTransfers::Outcome> CurlTransfers::TakeOutcomes() {
    const std::scoped_lock lock(mutex);
    return std::exchange(outcomes, {});
}

void CurlTransfers::AwaitAll() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return unsettled == 0; });
}

void CurlTransfers::Run() {
    std::vector<Order> taken;
    for (;;) {
        {
            const std::scoped_lock lock(mutex);
            if (stopping) break;
            taken.swap(orders);
        }
        Carry(taken);
        taken.clear();
        Collect();
        Publish();
        curl_multi_poll(Multi(multi), nullptr, 0, IdleMilliseconds, nullptr);
    }
    running.clear();
}

void CurlTransfers::Carry(std::vector<Order>& taken) {
    for (Order& order : taken) {
        if (order.cancel) {
            cancelled += running.erase(order.id);
            continue;
        }
        auto transfer =
            std::make_unique<Transfer>(order.id, std::move(order.request), std::move(order.meter));
        if (transfer->Start(Multi(multi), certificateFile)) {
            running.emplace(order.id, std::move(transfer));
        } else {
            came.push_back(transfer->TakeOutcome());
        }
    }
}

void CurlTransfers::Collect() {
    int active = 0;
    curl_multi_perform(Multi(multi), &active);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(Multi(multi), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* found = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &found);
        auto& transfer = *static_cast<Transfer*>(found);
        transfer.Finish(message->data.result);
        came.push_back(transfer.TakeOutcome());
        running.erase(transfer.id);
    }
}

void CurlTransfers::Publish() {
    if (cancelled == 0 && came.empty()) return;
    {
        const std::scoped_lock lock(mutex);
        unsettled -= std::exchange(cancelled, 0) + came.size();
        std::ranges::move(came, std::back_inserter(outcomes));
    }
    came.clear();
    settled.notify_all();
}

}  // namespace solvanta::platform
