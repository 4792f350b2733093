/*
 * Passes requests to the platform's HTTP service and puts a failed answer into words.
 */
#include "services/core/WebRequestUtil.h"

#include "engine/Engine.h"

namespace solvanta::Halvex::Util::WebRequestUtil {

platform::Http::RequestId Send(platform::HttpRequest request,
                               Action<const platform::HttpResponse&> onAnswer) {
    return Service<platform::Http>().Send(std::move(request), std::move(onAnswer));
}

bool IsWebRequestSuccess(const platform::HttpResponse& response) {
    return response.Succeeded();
}

std::string ErrorText(const platform::HttpResponse& response) {
    // An answer without an error text is described by its status, so 404 becomes "HTTP 404".
    return response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
}

}  // namespace solvanta::Halvex::Util::WebRequestUtil
