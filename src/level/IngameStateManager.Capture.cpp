#include "level/IngameStateManager.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "data/content/Download.h"
#include "engine/Prelude.h"
#include "framework/dev/ScreenCaptureAndSend.h"
#include "platform/Json.h"

namespace solvanta {
namespace {

constexpr int LAST_CAPTURED_LEVEL = 480;
constexpr double CAPTURE_SETTLE_SECONDS = 1;  // Lets the board's entrance play out before the picture.
constexpr char CAPTURE_APP_NAME[] = "qxr";

}  // namespace

bool IngameStateManager::LoadLevelCaptureData() {
    if (capturedLevel >= LAST_CAPTURED_LEVEL) return false;
    Board().StartLevelDirect(++capturedLevel);
    return true;
}

void IngameStateManager::TryCaptureLevel() {
    Log::Error("TryCaptureLevel:" + std::to_string(capturedLevel));
    StartRoutine(UploadCapturedLevel(capturedLevel));
}

// A failed upload is tried again for the same level, so that the tool server ends up with every picture.
Routine IngameStateManager::UploadCapturedLevel(int level) {
    for (;;) {
        co_await Seconds(CAPTURE_SETTLE_SECONDS);
        co_await EndOfFrame();
        Download upload(
            ScreenCaptureAndSend::UploadOf(ScreenCaptureAndSend::UploadUrl(), level, true, CAPTURE_APP_NAME));
        while (!upload.IsDone()) co_await NextFrame();
        if (upload.Succeeded()) break;
        Log::Error(upload.Error());
    }
    Log::Info("Finished Uploading Screenshot");
    if (LoadLevelCaptureData()) TryCaptureLevel();
}

}  // namespace solvanta
