#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <vector>

#include "platform/Url.h"

namespace solvanta::platform {
namespace {

constexpr long MaxRedirects = 5;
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
    return anyRunning || !anyDevice;
}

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

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(HttpRequest request, Completion completion)
        : completion(std::move(completion)), request(std::move(request)) {}

    ~Transfer() {
        if (easy) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Start(CURLM* owner, const std::string& certificateFile) {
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
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
        SetMethod();
        SetHeaders();
        curl_multi_add_handle(multi = owner, easy);
    }

    void Finish(CURLcode code) {
        if (code == CURLE_FILESIZE_EXCEEDED || tooLong)
            return Fail(HttpFailure::Refused, TooLongReplyError(request));
        if (code != CURLE_OK) return Fail(FailureOf(code), curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers[header->name] = header->value;
        }
        if (!response.Succeeded()) response.error = "HTTP " + std::to_string(status);
        done = true;
    }

    void Fail(HttpFailure failure, std::string error) {
        response = {.failure = failure, .error = std::move(error)};
        done = true;
    }

    float Progress() const {
        if (done) return 1;
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const auto received = static_cast<float>(response.body.size());

        // Without a length it is a guess, which still tells a slow transfer from a stopped one.
        constexpr float GuessedRest = 4 << 20;
        return std::min(1.f, received / (total > 0 ? static_cast<float>(total) : received + GuessedRest));
    }

    Completion completion;
    HttpResponse response;
    bool done = false;

private:
    // A reply without a length, or with a false one, is stopped once it passes the limit.
    static size_t Receive(char* bytes, size_t, size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        std::string& body = transfer.response.body;
        if (count > transfer.request.maxReplyBytes - body.size()) {
            transfer.tooLong = true;
            return 0;
        }
        body.append(bytes, count);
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
    bool tooLong = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

CurlHttp::CurlHttp() : CurlHttp(Options()) {}

CurlHttp::CurlHttp(Options options) : options(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Http::RequestId CurlHttp::Send(HttpRequest request, Completion completion) {
    auto& transfer = transfers[++lastId] =
        std::make_unique<Transfer>(std::move(request), std::move(completion));
    if (forcedOffline) {
        transfer->Fail(HttpFailure::Unreachable, "The network is switched off");
    } else {
        transfer->Start(multi, options.certificateFile);
    }
    return lastId;
}

void CurlHttp::Cancel(RequestId id) {
    transfers.erase(id);
}

float CurlHttp::Progress(RequestId id) const {
    const auto found = transfers.find(id);
    return found == transfers.end() ? 1 : found->second->Progress();
}

bool CurlHttp::IsReachable() const {
    if (const auto now = std::chrono::steady_clock::now(); options.needsNetwork && now >= nextLinkCheck) {
        hasLink = HasLink();
        nextLinkCheck = now + LinkCheckInterval;
    }
    return hasLink && !forcedOffline;
}

// Returns how many transfers are still under way.
int CurlHttp::Advance() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
    return running;
}

void CurlHttp::WaitForReplies() {
    constexpr int PatienceMilliseconds = 100;
    while (!transfers.empty() && Advance() > 0)
        curl_multi_poll(multi, nullptr, 0, PatienceMilliseconds, nullptr);
}

void CurlHttp::Poll() {
    if (transfers.empty()) return;
    Advance();

    // A completion may send or cancel other requests.
    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : transfers) {
        if (transfer->done) finished.push_back(id);
    }
    for (const RequestId id : finished) {
        const auto entry = transfers.extract(id);
        if (entry && entry.mapped()->completion) entry.mapped()->completion(entry.mapped()->response);
    }
}

}  // namespace solvanta::platform
