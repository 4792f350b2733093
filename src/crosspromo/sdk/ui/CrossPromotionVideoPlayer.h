// The engine's video player, with a time limit on preparing and a play time in tenths of a second.
#pragma once

#include "crosspromo/sdk/data/Creative.h"
#include "engine/video/VideoPlayer.h"

namespace solvanta::Halvex::CrossPromotion::UI {

class CrossPromotionVideoPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    // A file that cannot be played runs into the time limit too.
    void Prepare(const AdInfo& ad, const std::string& url, int timeOut, PreparedCallback prepared,
                 AdErrorCallback timedOut);
    bool IsPrepared() const { return _videoPlayer->IsPrepared(); }

    void Play();
    void Pause() { _videoPlayer->Pause(); }
    void Skip();
    void Stop();

    void UpdatePlayTime();
    float CurrentTime() const { return _currentPlayTime; }
    float TotalPlayTime() const { return _totalPlayTime; }
    float NormalizedCurrentTime() const { return _totalPlayTime > 0 ? _currentPlayTime / _totalPlayTime : 0; }
    bool IsPlaying() const { return _currentPlayTime < _totalPlayTime; }

    int Width() const { return _videoPlayer->Width(); }
    int Height() const { return _videoPlayer->Height(); }
    void SetTargetTexture(std::shared_ptr<platform::Texture> texture) {
        _videoPlayer->SetTarget(std::move(texture));
    }

    void SetDirectAudioMute(bool mute) { _videoPlayer->SetMuted(mute); }
    bool GetDirectAudioMute() const { return _videoPlayer->IsMuted(); }

private:
    Routine CheckTimeOut(AdInfo ad, int timeOut, AdErrorCallback timedOut);
    void Release();

    Ref<VideoPlayer> _videoPlayer;
    RoutineHandle _timeOutCoroutine;
    float _totalPlayTime = 0;
    float _currentPlayTime = 0;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
