// Shows an episode's thumbnail on its object's image, from the local copy or else from the content host.
#pragma once

#include <string>

#include "engine/render/PictureLimit.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "platform/Files.h"

namespace solvanta {

class DownloadTexture : public Component {
public:
    // Stops a download that is under way. The image stays as it was until the new picture is at hand.
    void SetImage(const std::string& uri);

protected:
    // Pictures are kept in a folder for each version, below this one of the persistent folder.
    virtual const char* CacheFolderName() const { return "EpisodeTexture"; }
    virtual int CacheVersion() const;
    virtual PictureLimit Limit() const;

    // True when a copy on this machine could be shown.
    virtual bool ShowLocalCopy(const std::string& fileName);

    // False, and nothing changes, unless the bytes are a picture.
    bool Show(std::string_view bytes);
    bool Show(const Sprite& picture);

    void OnCreate() override;

private:
    platform::Path TextureLocalPath() const;
    Routine CoDownloadTexture(std::string sUrl, bool saveFileIfSuccess, Action<bool> onComplete);

    RoutineHandle download;
};

}  // namespace solvanta
