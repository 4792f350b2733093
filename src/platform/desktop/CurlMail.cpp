/*
 * Sends each mail in a blocking libcurl call on its own thread and reports the result on the
 * thread that polls. A job ties the completion to its worker and to the future that the worker
 * fills with an error, or with nothing on success. Jobs stand in sending order, and a poll stops
 * at the first unfinished one.
 */
#include "platform/desktop/CurlMail.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace solvanta::platform {
namespace {

constexpr long TimeoutSeconds = 30;

// libcurl calls this until it returns 0. A text of 10000 bytes with room for 4096 goes out as
// 4096, 4096 and 1808.
size_t Feed(char* buffer, size_t, size_t room, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t count = rest.copy(buffer, room);
    rest.remove_prefix(count);
    return count;
}

// Any result but zero makes libcurl abort, which is how a stop request ends the blocking call.
int ShouldStop(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

std::optional<std::string> Deliver(std::stop_token stop, const CurlMail::Options& options,
                                   const MailMessage& message) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, message.to.c_str()), curl_slist_free_all);
    CURL* easy = handle.get();
    if (!easy) return "Out of memory";

    const std::string text = message.Encode();
    std::string_view rest = text;
    curl_easy_setopt(easy, CURLOPT_URL, fmt::format("smtp://{}:{}", options.host, options.port).c_str());
    curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!options.certificateFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.certificateFile.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_USERNAME, options.user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, options.password.c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, message.from.c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, Feed);
    curl_easy_setopt(easy, CURLOPT_READDATA, &rest);
    // Without this libcurl would never call ShouldStop.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, ShouldStop);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);

    const CURLcode code = curl_easy_perform(easy);
    if (code == CURLE_OK) return std::nullopt;
    return curl_easy_strerror(code);
}

}  // namespace

CurlMail::CurlMail(Options options) : options(std::move(options)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlMail::~CurlMail() {
    // Destroying a job asks its thread to stop and joins it, so no worker still uses libcurl at
    // the cleanup. The completions of these jobs are not called.
    jobs.clear();
    curl_global_cleanup();
}

void CurlMail::Send(MailMessage message, Completion completion) {
    std::packaged_task task(Deliver);
    auto error = task.get_future();
    // The jthread passes its stop token as Deliver's first argument, and the worker gets its own
    // copy of options.
    jobs.push_back({std::move(completion), std::move(error),
                    std::jthread(std::move(task), options, std::move(message))});
}

void CurlMail::Poll() {
    while (!jobs.empty() &&
           jobs.front().error.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // The job leaves the list before its completion runs, which may then send another mail.
        Job done = std::move(jobs.front());
        jobs.pop_front();
        done.completion(done.error.get());
    }
}

void CurlMail::WaitForWorkers() {
    for (const Job& job : jobs) job.error.wait();
}

}  // namespace solvanta::platform
