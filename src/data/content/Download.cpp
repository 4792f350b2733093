#include "data/content/Download.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace solvanta {

Download::Download(std::string url, size_t maxBytes, double timeoutSeconds)
    : Download(platform::HttpRequest{
          .url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxReplyBytes = maxBytes}) {}

Download::Download(platform::HttpRequest toSend) : http(Service<platform::Http>()) {
    std::string url = toSend.url;
    request = http.Send(std::move(toSend), [this, url = std::move(url)](const platform::HttpResponse& reply) {
        if (reply.failure == platform::HttpFailure::Refused) Log::Error(url + " is refused: " + reply.error);
        response = reply;
        if (!Succeeded()) response.body.clear();
        isDone = true;
    });
}

Download::~Download() {
    if (!isDone) http.Cancel(request);
}

std::string Download::Error() const {
    if (!isDone) return "No answer";
    return response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
}

}  // namespace solvanta
