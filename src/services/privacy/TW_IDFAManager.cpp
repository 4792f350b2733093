#include "services/privacy/TW_IDFAManager.h"

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "platform/DeviceInfo.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "services/core/WebRequestUtil.h"

namespace solvanta {

Ref<TW_IDFAManager> TW_IDFAManager::Instance() {
    const Ref<TW_IDFAManager> instance = FindOfType<TW_IDFAManager>();
    if (instance) instance->Self().KeepAcrossScenes();
    return instance;
}

void TW_IDFAManager::OnCreate() {
    Self().Destroy();
}

void TW_IDFAManager::RequestIDFAInfo() {
    const platform::FormFields fields{{"device_id", DefineValues::DeviceUniqueID()},
                                      {"language", platform::DeviceInfo::Read().language},
                                      {"cmd", "get_idfa_info"}};
    Halvex::Util::WebRequestUtil::Send(
        platform::FormPost(Service<platform::Settings>().Get("common_api_url"), fields),
        {this, &TW_IDFAManager::OnRequestFinished});
}

void TW_IDFAManager::OnRequestFinished(const platform::HttpResponse& response) {
    if (response.failure == platform::HttpFailure::TimedOut) return Log::Error("request error : 1");
    if (!response.Succeeded()) return Log::Error("request error : 255");

    Log::Info("response.DataAsText : " + response.body);
    Log::Info("ParseResponseData : virtual function call");
    const auto answer = platform::Json::Parse(response.body).value_or(platform::Json());
    isOn = answer["success"].AsBool();
    if (!isOn) return Log::Error("recv responseData failed : " + response.body);
    if (const auto& group = answer["data"].At(0)["user_group"]; group.IsString()) myGroup = group.AsString();
}

SOLVANTA_COMPONENT(TW_IDFAManager);

}  // namespace solvanta
