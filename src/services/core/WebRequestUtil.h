// How the maker's SDKs send a request and judge its answer.
#pragma once

#include "engine/core/Action.h"
#include "platform/Http.h"

namespace solvanta::Halvex::Util::WebRequestUtil {

// The answer is dropped when the action's owner has gone.
platform::Http::RequestId Send(platform::HttpRequest request, Action<const platform::HttpResponse&> onAnswer);

bool IsWebRequestSuccess(const platform::HttpResponse& response);
std::string ErrorText(const platform::HttpResponse& response);

}  // namespace solvanta::Halvex::Util::WebRequestUtil
