/*
 * Opens a video in the background, then advances a position by the frame time and copies the
 * matching picture into the target, with the soundtrack started from the same position. Prepare
 * begins with Stop, which drops the target, so set the target after calling Prepare. Play does
 * nothing until the file has opened.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "platform/Audio.h"
#include "platform/Texture.h"
#include "platform/Videos.h"

namespace solvanta {

using platform::Audio;

void VideoPlayer::SetUrl(std::string file) {
    if (file != url) Stop();
    url = std::move(file);
}

void VideoPlayer::Prepare() {
    Stop();
    Service<platform::Videos>().Open(url, [self = Ref(this), wanted = preparation](auto opened) {
        // Each Stop raises the counter. If Prepare leaves it at 1 and another file is set before
        // the first opens, it becomes 2 and the late result is dropped.
        if (!self || self->preparation != wanted || !opened) return;
        self->video = std::move(opened);
        self->prepareCompleted();
    });
}

int VideoPlayer::Width() const {
    return video ? video->Width() : 0;
}

int VideoPlayer::Height() const {
    return video ? video->Height() : 0;
}

double VideoPlayer::Length() const {
    return video ? video->Seconds() : 0;
}

void VideoPlayer::SetTarget(std::shared_ptr<platform::Texture> texture) {
    // A paused video gives no new picture, so the new target starts with the old one's.
    if (target && texture && target->Width() == texture->Width() && target->Height() == texture->Height())
        texture->Write(0, 0, target->Pixels());
    target = std::move(texture);
}

void VideoPlayer::Play() {
    // Without a video the length is 0, so this also turns away an unprepared player. At the end,
    // Seek back before playing again.
    if (playing || position >= Length()) return;
    playing = true;
    ShowPicture();
    StartSound();
}

void VideoPlayer::Pause() {
    // Only a player that was playing stops the soundtrack, so an idle one does not silence
    // another's.
    if (std::exchange(playing, false)) Service<Audio>().StopSoundtrack();
}

void VideoPlayer::Seek(double seconds) {
    position = std::clamp(seconds, 0.0, Length());
    ShowPicture();
    if (playing) StartSound();
}

void VideoPlayer::Stop() {
    // Playing must end along with the video, because StartSound uses the video without checking
    // for it.
    Pause();
    ++preparation;
    video.reset();
    target.reset();
    position = 0;
}

void VideoPlayer::SetMuted(bool mute) {
    muted = mute;
    if (playing) Service<Audio>().SetSoundtrackMuted(mute);
}

// A paused video still shows its picture here: the decoder may take a few frames to reach the one of a seek.
void VideoPlayer::Update() {
    if (playing) position = std::min(position + Time::Delta(), Length());
    ShowPicture();
    // Pausing comes after the picture is shown, so the end position still gets its turn.
    if (playing && position >= Length()) Pause();
}

void VideoPlayer::ShowPicture() {
    if (!video || !target || target->Width() != Width() || target->Height() != Height()) return;
    if (const platform::Bitmap* picture = video->PictureAt(position)) target->Write(0, 0, *picture);
}

void VideoPlayer::StartSound() {
    const std::span<const int16_t> samples = video->Soundtrack();
    // Rounding down to a whole moment before multiplying by the channels keeps the samples from
    // starting in the middle of a channel group.
    const size_t played = static_cast<size_t>(position * Audio::SoundtrackRate) * Audio::SoundtrackChannels;
    Service<Audio>().SetSoundtrackMuted(muted);
    // The soundtrack may be shorter than the pictures; the limit then leaves an empty span instead
    // of one past its end.
    Service<Audio>().PlaySoundtrack(samples.subspan(std::min(played, samples.size())));
}

SOLVANTA_COMPONENT(VideoPlayer);

}  // namespace solvanta
