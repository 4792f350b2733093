/*
 * Hides the HUD, captures the finished frame, writes it as a PNG and then hands the picture to the
 * caller. The HUD comes back whether or not the write succeeded. Each picture replaces the last
 * one at the same path.
 */
#include "lobby/clear/EpisodeScreenShotCapture.h"

#include "engine/Prelude.h"
#include "engine/render/Renderer.h"
#include "lobby/hud/UILobbyMain.h"
#include "platform/Files.h"
#include "platform/Images.h"

namespace solvanta {

void EpisodeScreenShotCapture::OnCreate() {
    FilePathScreenShot = Service<platform::Files>().Persistent() / "episode_completed.png";
}

void EpisodeScreenShotCapture::TakeScreenShot(Action<Sprite> onComplete) {
    UILobbyMain::Instance()->HideObjects();
    StartRoutine(IEnumTakeScreenShot(std::move(onComplete)));
}

Routine EpisodeScreenShotCapture::IEnumTakeScreenShot(Action<Sprite> onComplete) {
    co_await EndOfFrame();
    // CaptureToFile returns an empty Sprite on a FileError, which tests false here. The callback
    // otherwise runs while the HUD is still hidden.
    if (const Sprite picture = CaptureToFile()) onComplete(picture);
    UILobbyMain::Instance()->ShowObjects(false);
}

Sprite EpisodeScreenShotCapture::CaptureToFile() const {
    platform::Bitmap picture = Renderer::Capture();
    try {
        platform::Files& files = Service<platform::Files>();
        files.Remove(FilePathScreenShot);
        files.Write(FilePathScreenShot, Service<platform::Images>().EncodePng(picture),
                    platform::Keeping::Spare);
    } catch (const platform::FileError& error) {
        Log::Error(std::string("Cannot keep the screenshot: ") + error.what());
        return {};
    }
    // The bitmap is given away only now, because EncodePng had to read it first.
    return Sprite::FromBitmap(std::move(picture));
}

SOLVANTA_COMPONENT(EpisodeScreenShotCapture);

}  // namespace solvanta
