/*
 * Checks the music or effect switch on each call to play, then passes the id to AudioController.
 * Turning a switch off holds back later calls but does not stop a sound that is already playing.
 */
#include "framework/sound/AudioManager.h"

#include "data/state/GameGlobalData.h"
#include "engine/audio/AudioController.h"

namespace solvanta::AudioManager {

namespace {

void Play(std::string_view audioID, bool ignoreAlreadyPlaying) {
    if (!ignoreAlreadyPlaying || !AudioController::IsPlaying(audioID)) AudioController::Play(audioID);
}

}  // namespace

void PlayBGM(std::string_view audioID, bool ignoreAlreadyPlaying) {
    if (GameGlobalData::Get().isBGM) Play(audioID, ignoreAlreadyPlaying);
}

void PlayEffect(std::string_view audioID, bool ignoreAlreadyPlaying) {
    if (GameGlobalData::Get().isEffect) Play(audioID, ignoreAlreadyPlaying);
}

void StopEffect(std::string_view audioID) {
    if (GameGlobalData::Get().isEffect) AudioController::Stop(audioID);
}

void StopAll() {
    // Looks at neither switch.
    AudioController::StopAll();
}

}  // namespace solvanta::AudioManager
