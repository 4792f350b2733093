#include "services/device/AndroidNativeUtils.h"

#include "engine/Engine.h"
#include "platform/AppLayer.h"

namespace solvanta::AndroidNativeUtils {
namespace {

using platform::Json;

constexpr char Plugin[] = "com.ombrelin.androidutils.AndroidNativeUtils";
constexpr char UtilPlugin[] = "com.ombrelin.androidutils.Util";

Json Call(const char* plugin, std::string_view method, std::initializer_list<Json> arguments = {}) {
    auto& layer = Service<platform::AppLayer>();
    return layer.IsAndroid() ? layer.Call(plugin, method, arguments) : Json();
}

}  // namespace

void CheckFBPushOpen() {
    Call(Plugin, "ResumeEvent");
}

void SendToFacebookPushToken(const std::string& token) {
    Call(Plugin, "SendToFacebookPushToken", {token});
}

void ShowToast(const std::string& message) {
    Call(UtilPlugin, "showToast", {message});
}

int GetMediaVolume() {
    return Call(Plugin, "getMediaVolume").AsInt();
}

std::string GetPackageName() {
    return Call(Plugin, "GetPackageName").AsString();
}

void SetTextToClipboard(const std::string& text) {
    Call(Plugin, "SetTextToClipboard", {text});
}

}  // namespace solvanta::AndroidNativeUtils
