#include "platform/Url.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::platform {
namespace {

// SDL gives the link to the desktop's opener as one argument, without a shell.
class SdlLauncher final : public Launcher {
public:
    void Share(const Shared& shared) override {
        std::string url = "file://";
        for (const Path& part : std::filesystem::absolute(shared.file).relative_path())
            url += "/" + EscapeUrl(part.string());
        Open(url);
    }

private:
    bool Open(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

}  // namespace

std::shared_ptr<Launcher> MakeLauncher() {
    return std::make_shared<SdlLauncher>();
}

}  // namespace solvanta::platform
