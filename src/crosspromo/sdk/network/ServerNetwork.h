// The SDK's HTTP calls. Each ends in one of its two callbacks, in a later frame.
#pragma once

#include <string>

#include "engine/core/Action.h"
#include "platform/Json.h"
#include "platform/Url.h"

namespace solvanta::Halvex::CrossPromotion::Network::ServerNetwork {

// The parameter that holds the SDK key, whose value no log line shows.
inline constexpr char KeyParameter[] = "key";

using Success = Action<const std::string& /*body*/>;
using Failure = Action<const std::string& /*error*/, const std::string& /*body*/>;

// The parameters are an object: of texts for a GET, of anything for a PUT.
void GetRequest(const std::string& url, const platform::Json& parameters, int timeOut, Success success,
                Failure failure);
// A GET of a creative, which may be as long as a video.
void GetCreative(const std::string& url, const platform::Json& parameters, int timeOut, Success success,
                 Failure failure);
void PutRequest(const std::string& url, const platform::Json& parameters, int timeOut, Success success,
                Failure failure);
void PostRequest(const std::string& url, const platform::Json& fields, int timeOut, Success success,
                 Failure failure);

void SendWebRequest(platform::HttpRequest request, Success success, Failure failure);

}  // namespace solvanta::Halvex::CrossPromotion::Network::ServerNetwork
