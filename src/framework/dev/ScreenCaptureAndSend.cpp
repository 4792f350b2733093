/*
 * Enabling the component creates a button, and a press starts a routine that pictures the frame,
 * posts it as a multipart form and reports the outcome through a callback. Disabling takes the
 * button away again.
 */
#include "framework/dev/ScreenCaptureAndSend.h"

#include "data/content/Download.h"
#include "engine/Prelude.h"
#include "engine/render/Renderer.h"
#include "platform/Images.h"
#include "platform/Settings.h"
#include "platform/Url.h"

namespace solvanta {
namespace {

constexpr char UploadPath[] = "/thornwick/ad__min/level_screenshot_upload.php";

}  // namespace

std::string ScreenCaptureAndSend::UploadUrl() {
    return Service<platform::Settings>().Get("tool_server_url") + UploadPath;
}

platform::HttpRequest ScreenCaptureAndSend::UploadOf(const std::string& uri, int level, bool isDev,
                                                     const std::string& appName) {
    const std::string jpeg = Service<platform::Images>().EncodeJpeg(Renderer::Capture());
    return platform::MultipartPost(uri,
                                   {{"level", std::to_string(level)},
                                    {"version", isDev ? "development" : "production"},
                                    {"app_name_abbrev", appName}},
                                   {{"screenshot", "screenshot.jpg", "image/jpeg", jpeg}});
}

// The strings are taken by value because the routine outlives the call that starts it: Capture
// passes temporaries, which references would leave dangling after the first wait.
Routine ScreenCaptureAndSend::RecordFrame(std::string uri, int level, bool isDev, std::string appName,
                                          Action<bool> onComplete) {
    // The picture is taken inside UploadOf, so this wait has to come first, or the frame might
    // still be half drawn.
    co_await EndOfFrame();
    Download upload(UploadOf(uri, level, isDev, appName));
    while (!upload.IsDone()) co_await NextFrame();

    upload.Succeeded() ? Log::Info("Finished Uploading Screenshot") : Log::Error(upload.Error());
    // Runs after a failure too, with false, so the caller hears of every upload that ends.
    onComplete(upload.Succeeded());
}

void ScreenCaptureAndSend::OnEnable() {
    button = Template("dev/CaptureButton").Instantiate();
    button->Get<Button>()->onClick.Add({this, &ScreenCaptureAndSend::Capture});
}

void ScreenCaptureAndSend::OnDisable() {
    // Empty if the button was never made or has already gone.
    if (button) button->Destroy();
}

void ScreenCaptureAndSend::Capture() {
    constexpr int Level = 2;
    const auto remind = [](bool) {
        Log::Info("결과에 따라 재시도 또는 목록 따로 뒀다가 다시 보낼 수 있도록 해주세요. ");
    };
    StartRoutine(RecordFrame(UploadUrl(), Level, true, "qxr", remind));
}

SOLVANTA_COMPONENT(ScreenCaptureAndSend);

}  // namespace solvanta
