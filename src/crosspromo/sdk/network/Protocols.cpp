/*
 * Carries the SDK's requests from sending to the caller's callback. Send passes the address and
 * parameters to the method chosen by the subclass, and the reply comes back to OnSuccess or
 * OnError. Session and request answers go through ReadAnswer, which parses them or reports the
 * failure itself. Downloads are written to a file, and analytics results are only logged.
 */
#include "crosspromo/sdk/network/Protocols.h"

#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "engine/Engine.h"
#include "platform/Files.h"

namespace solvanta::Halvex::CrossPromotion::Network::Protocols {

using platform::Json;
using ServerNetwork::GetCreative;
using ServerNetwork::GetRequest;
using ServerNetwork::PutRequest;

INetworkProtocol::INetworkProtocol(std::string name, Method method, std::string url, Json parameters,
                                   int timeOut, ErrorCallback failed)
    : name(std::move(name)),
      failed(std::move(failed)),
      method(method),
      url(std::move(url)),
      parameters(std::move(parameters)),
      timeOut(timeOut) {}

// The object must already be owned by a shared_ptr. Both handlers hold one of their own, so the
// request outlives a caller that drops the returned handle.
void INetworkProtocol::Send() {
    sending = true;
    const auto answered = [self = shared_from_this()](const std::string& body) {
        // Cleared before OnSuccess, so a callback that looks at the request finds it no longer
        // sending.
        self->sending = false;
        self->OnSuccess(body);
    };
    const auto lost = [self = shared_from_this()](const std::string& error, const std::string& message) {
        self->sending = false;
        self->OnError(error, message);
    };
    method(url, parameters, timeOut, Always(answered), Always(lost));
}

// Calls failed without testing it. A subclass that passes nullptr, as AnalyticsProtocol does, has
// to override this method. An error "timeout" with the message "no answer" reaches the caller as
// "Error: timeout / Message: no answer".
void INetworkProtocol::OnError(const std::string& error, const std::string& message) {
    const std::string text = "Error: " + error + " / Message: " + message;
    DebugError("[HCrossPromotion.{}.OnError] {}", name, text);
    failed(AdErrorType::NetworkError, text);
}

// An empty result means that failed has already been called, so callers must not report again. The
// caller's success callback runs after this returns, outside the try, so an exception it throws is
// not mistaken for a parsing error.
template <class Result>
std::optional<Result> INetworkProtocol::ReadAnswer(const std::string& body,
                                                   Result (*parse)(const std::string&)) {
    DebugInfo("[HCrossPromotion.{}.OnSuccess] {}", name, body);
    // An empty body counts as a failure of its own kind and is never given to the parser.
    if (body.empty()) {
        failed(AdErrorType::NetworkResultEmpty, "The result is empty.");
        return std::nullopt;
    }
    try {
        // Only std::runtime_error and types derived from it become a failed callback; other
        // exceptions pass through.
        return parse(body);
    } catch (const std::runtime_error& error) {
        CrossPromotionLog::Error("[HCrossPromotion.{}.OnSuccess] parsing error / Result: {}", name, body);
        CrossPromotionLog::Error("[HCrossPromotion.{}.OnSuccess] {}", name, error.what());
        failed(AdErrorType::NetworkResultException,
               fmt::format("Exception occured during parsing / {}", error.what()));
        return std::nullopt;
    }
}

SessionProtocol::SessionProtocol(const std::string& url, const RequestData& data, int timeOut,
                                 Callback succeeded, ErrorCallback failed)
    : INetworkProtocol("SessionProtocol", GetRequest, url + "/session", data.ToDictionary(), timeOut, failed),
      succeeded(std::move(succeeded)) {}

void SessionProtocol::OnSuccess(const std::string& body) {
    // No else branch is needed, because ReadAnswer has reported the failure.
    if (const auto ratio = ReadAnswer(body, SessionResultData::Parse)) succeeded(*ratio);
}

RequestProtocol::RequestProtocol(const std::string& url, const RequestData& data, int timeOut,
                                 Callback succeeded, ErrorCallback failed)
    : INetworkProtocol("RequestProtocol", GetRequest, url + "/request", data.ToDictionary(), timeOut, failed),
      succeeded(std::move(succeeded)) {}

void RequestProtocol::OnSuccess(const std::string& body) {
    if (const auto ads = ReadAnswer(body, RequestResultData::Parse)) succeeded(*ads);
}

// Uses the address as given, with no suffix and no parameters, unlike the session and request
// protocols.
DownloadProtocol::DownloadProtocol(const std::string& url, std::string fileNameWithPath, int timeOut,
                                   Action<> succeeded, ErrorCallback failed)
    : INetworkProtocol("DownloadProtocol", GetCreative, url, {}, timeOut, failed),
      path(std::move(fileNameWithPath)),
      succeeded(std::move(succeeded)) {}

// The body is the file's content. Success is reported only after the write, so the callback can
// count on the file being at path.
void DownloadProtocol::OnSuccess(const std::string& body) {
    DebugInfo("[HCrossPromotion.DownloadProtocol.OnSuccess] {}", path);
    try {
        Service<platform::Files>().Write(path, body, platform::Keeping::Spare);
    } catch (const platform::FileError&) {
        CrossPromotionLog::Error(
            "[HCrossPromotion.DownloadProtocol.OnSuccess] Fails to store data / Path: {}", path);
        // Returning here keeps succeeded from running after failed.
        return failed(AdErrorType::NetworkResultException, "Exception occured during saving resource");
    }
    succeeded();
}

// Passes no failure callback. That works because both handlers are overridden below and neither
// calls it.
AnalyticsProtocol::AnalyticsProtocol(const std::string& url, const std::string& logType,
                                     const std::optional<RequestData>& data, int timeOut)
    : INetworkProtocol("AnalyticsProtocol." + logType, PutRequest, url + "/" + logType,
                       data ? data->ToDictionary() : Json::Object(), timeOut, nullptr) {}

void AnalyticsProtocol::OnSuccess(const std::string& body) {
    DebugInfo("[HCrossPromotion.{}] {}", name, body);
}

// Logged as information and not passed on, so a lost report does not disturb the ad it describes.
void AnalyticsProtocol::OnError(const std::string& error, const std::string& message) {
    DebugInfo("[HCrossPromotion.{}] Error: {} / Message: {}", name, error, message);
}

}  // namespace solvanta::Halvex::CrossPromotion::Network::Protocols
