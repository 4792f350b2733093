// Plays a video file into a texture, with its sound, on the game's clock.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace solvanta {

namespace platform {
class Texture;
class VideoFile;
}  // namespace platform

class VideoPlayer : public Component {
public:
    // Never raised for a file that cannot be played.
    Signal<> prepareCompleted;

    // Another file stops the player.
    const std::string& Url() const { return url; }
    void SetUrl(std::string file);

    void Prepare();
    bool IsPrepared() const { return video != nullptr; }

    // These read 0 until the player is prepared.
    int Width() const;
    int Height() const;
    double Length() const;

    // Takes the pictures from now on. It must be of the video's size.
    void SetTarget(std::shared_ptr<platform::Texture> texture);

    void Play();
    void Pause();
    void Seek(double seconds);
    double Position() const { return position; }
    bool IsPlaying() const { return playing; }

    // Lets go of the file, which must then be prepared again.
    void Stop();

    bool IsMuted() const { return muted; }
    void SetMuted(bool mute);

protected:
    void OnDisable() override { Stop(); }

private:
    void Update() override;
    void ShowPicture();
    void StartSound();

    std::string url;
    std::shared_ptr<platform::VideoFile> video;
    std::shared_ptr<platform::Texture> target;
    int preparation = 0;  // Counts up, so that a file that opens too late is ignored.
    double position = 0;
    bool playing = false;
    bool muted = false;
};

}  // namespace solvanta
