#include "data/content/Download.h"

#include "engine/Engine.h"

namespace solvanta {

Download::Download(std::string url, size_t maxBytes, double timeoutSeconds)
    : Download(platform::HttpRequest{
          .url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxReplyBytes = maxBytes}) {}

Download::Download(platform::HttpRequest toSend) : http(Service<platform::Http>()) {
    request = http.Send(std::move(toSend), [this](const platform::HttpResponse& reply) {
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
