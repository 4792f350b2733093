// The maker's utility plugin. Off Android every call returns at once, with 0 or an empty text.
#pragma once

#include <string>

namespace solvanta::AndroidNativeUtils {

void CheckFBPushOpen();
void SendToFacebookPushToken(const std::string& token);
void ShowToast(const std::string& message);
int GetMediaVolume();
std::string GetPackageName();
void SetTextToClipboard(const std::string& text);

}  // namespace solvanta::AndroidNativeUtils
