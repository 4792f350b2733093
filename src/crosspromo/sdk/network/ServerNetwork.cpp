/*
 * Builds the SDK's GET, PUT and POST requests and sends the answer to the success or the failure
 * callback. The calls log themselves with the key masked, then go out with the real parameters
 * through SendWebRequest, the one function here that uses the HTTP service. GetRequest and
 * GetCreative share Get and differ in how long a reply they accept. Timeouts are in seconds.
 */
#include "crosspromo/sdk/network/ServerNetwork.h"

#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "data/content/ContentLimits.h"
#include "engine/Engine.h"
#include "services/core/WebRequestUtil.h"

namespace solvanta::Halvex::CrossPromotion::Network::ServerNetwork {
namespace {

using platform::Json;

// Works on its own by-value parameter, because the request that follows still needs the real key.
// The check for the key keeps the log from showing a parameter that was not sent.
Json Masked(Json parameters) {
    if (parameters.Has(KeyParameter)) parameters.Set(KeyParameter, "hidden");
    return parameters;
}

// Values are read with AsString, so numbers must have been turned into texts before, as
// ToDictionary does.
platform::FormFields FieldsOf(const Json& parameters) {
    platform::FormFields fields;
    for (const auto& [name, value] : parameters.Members()) fields.emplace_back(name, value.AsString());
    return fields;
}

std::string WithQuery(const std::string& url, const Json& parameters) {
    // Without parameters the address stays exactly as given, with no trailing question mark. With
    // them the url must not already hold a query, since the question mark is added without
    // looking: ad_type=banner turns "a/b" into "a/b?ad_type=banner".
    return parameters.Size() == 0 ? url : url + "?" + platform::EncodeForm(FieldsOf(parameters));
}

void Get(const std::string& url, const Json& parameters, int timeOut, size_t maxBytes, Success success,
         Failure failure) {
    DebugInfo("[HCrossPromotion.GetRequest] Get URl: {}", WithQuery(url, Masked(parameters)));
    SendWebRequest({.url = WithQuery(url, parameters),
                    .timeoutSeconds = static_cast<double>(timeOut),
                    .maxReplyBytes = maxBytes},
                   success, failure);
}

}  // namespace

void GetRequest(const std::string& url, const Json& parameters, int timeOut, Success success,
                Failure failure) {
    Get(url, parameters, timeOut, platform::HttpRequest::DefaultMaxReplyBytes, success, failure);
}

void GetCreative(const std::string& url, const Json& parameters, int timeOut, Success success,
                 Failure failure) {
    // The video preloader checks the stored file against this same limit.
    Get(url, parameters, timeOut, ContentLimits::MaxCreativeBytes, success, failure);
}

void PutRequest(const std::string& url, const Json& parameters, int timeOut, Success success,
                Failure failure) {
    DebugInfo("[HCrossPromotion.PutRequest] Put URl: {} / Data: {}", url, Masked(parameters).Dump());
    // The values go by position: method, address, headers, body, timeout. The reply limit keeps
    // its default. A JSON body lets nested values such as an event's params through.
    SendWebRequest(
        {"PUT", url, {{"Content-Type", "application/json"}}, parameters.Dump(), static_cast<double>(timeOut)},
        success, failure);
}

void PostRequest(const std::string& url, const Json& fields, int timeOut, Success success, Failure failure) {
    DebugInfo("[HCrossPromotion.PostRequest] Post URl: {} / Data: {}", url,
              platform::EncodeForm(FieldsOf(Masked(fields))));
    platform::HttpRequest request = platform::FormPost(url, FieldsOf(fields));
    // FormPost is given no timeout, so it is set on the finished request.
    request.timeoutSeconds = timeOut;
    SendWebRequest(std::move(request), success, failure);
}

void SendWebRequest(platform::HttpRequest request, Success success, Failure failure) {
    // The lambda holds copies of both callbacks because the answer comes after this function has
    // returned. The return after success makes sure that just one of them runs. A failure also
    // gets the body, in which the server may have explained itself.
    Service<platform::Http>().Send(std::move(request),
                                   [success, failure](const platform::HttpResponse& response) {
                                       if (response.Succeeded()) return success(response.body);
                                       failure(Util::WebRequestUtil::ErrorText(response), response.body);
                                   });
}

}  // namespace solvanta::Halvex::CrossPromotion::Network::ServerNetwork
