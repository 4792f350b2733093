/*
 * Keeps the on and off buttons, the category volume and the stored option in step, for effects and
 * for music. Apply and the toggles all go through SetSFX and SetBGM, which change these together,
 * so the stored option is the only state and a toggle just negates it. Reporting is a separate
 * call, left to the owner.
 */
#include "startup/options/SoundSwitches.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

void SoundSwitches::Bind(Binder& bind) {
    bind.Field("btnSFXOn", btnSFXOn);
    bind.Field("btnSFXOff", btnSFXOff);
    bind.Field("btnBGMOn", btnBGMOn);
    bind.Field("btnBGMOff", btnBGMOff);
}

void SoundSwitches::Apply() {
    SetSFX(DataManager::LocalOption().Option_SFX);
    SetBGM(DataManager::LocalOption().Option_BGM);
}

void SoundSwitches::ToggleSFX() {
    SetSFX(!DataManager::LocalOption().Option_SFX);
}

void SoundSwitches::ToggleBGM() {
    SetBGM(!DataManager::LocalOption().Option_BGM);
}

void SoundSwitches::ReportChange() const {
    AppEventManager::AppEvent_SESSION_SOUND_CHECK(place,
                                                  DataManager::StatisticInfo().GetSoundStateChangeCount());
}

void SoundSwitches::SetSFX(bool on) {
    btnSFXOn->SetActive(on);
    btnSFXOff->SetActive(!on);
    AudioController::SetCategoryVolume(AudioController::EffectCategory, on ? 1 : 0);
    DataManager::LocalOption().Option_SFX = on;
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
}

void SoundSwitches::SetBGM(bool on) {
    btnBGMOn->SetActive(on);
    btnBGMOff->SetActive(!on);
    AudioController::SetCategoryVolume(AudioController::MusicCategory, on ? 1 : 0);
    if (on) {
        // Turning music off stops playback as well as setting the volume to 0, so raising the
        // volume again is not enough: the track has to be started.
        AudioController::PlayMusic(music);
    } else {
        AudioController::StopAll();
    }
    DataManager::LocalOption().Option_BGM = on;
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
}

}  // namespace solvanta
