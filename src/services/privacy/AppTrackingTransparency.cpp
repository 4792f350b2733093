#include "services/privacy/AppTrackingTransparency.h"

#include <sstream>

#include "engine/Engine.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "services/core/Log.h"
#include "services/core/WebRequestUtil.h"

namespace solvanta {

namespace WebRequestUtil = Halvex::Util::WebRequestUtil;
using platform::Json;

void AppTrackingTransparencyServerRequest::Send(const std::string& id, const std::string& applicationVersion,
                                                Action<bool> callback) {
    const auto onAnswer = [callback](const platform::HttpResponse& response) {
        if (!WebRequestUtil::IsWebRequestSuccess(response)) {
            Halvex::Util::Log::Error(WebRequestUtil::ErrorText(response));
            return callback(false);
        }
        callback(Json::Parse(response.body).value_or(Json())["return_data"]["ATT_ENABLE"].AsInt() == 1);
    };
    const std::string url =
        Service<platform::Settings>().Get("integration_url") + "/integration-backend/Api/CommonConfig.php";
    const Json packet = Json::Object({{"game_index", id}, {"game_version", applicationVersion}});
    WebRequestUtil::Send(platform::FormPost(url, {{"packet_param", packet.Dump()}}), Always(onAnswer));
}

std::string Halvex::ATT::AppIndexByBundleName::GetAppIndex(std::string_view packageId) {
    std::istringstream ids(Service<platform::Settings>().Get("other_app_ids"));
    std::string id;
    for (int index = 1; ids >> id; ++index) {
        if (id == packageId) return std::to_string(index);
    }
    return {};
}

void Halvex::ATT::MockUpAppTrackingTransparencyManager::Request(Action<> callback) {
    Util::Log::Info("Request App Tracking Transparency (ATT)");
    callback();
}

}  // namespace solvanta
