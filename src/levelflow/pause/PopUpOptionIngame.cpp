#include "levelflow/pause/PopUpOptionIngame.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

void ReportSoundChange() {
    AppEventManager::AppEvent_SESSION_SOUND_CHECK("2. InGame",
                                                  DataManager::StatisticInfo().GetSoundStateChangeCount());
}

}  // namespace

void PopUpOptionIngame::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("btnSFXOn", btnSFXOn);
    bind.Field("btnSFXOff", btnSFXOff);
    bind.Field("btnBGMOn", btnBGMOn);
    bind.Field("btnBGMOff", btnBGMOff);
    bind.Handler("OnToggleSFX", &PopUpOptionIngame::OnToggleSFX);
    bind.Handler("OnToggleBGM", &PopUpOptionIngame::OnToggleBGM);
    bind.Handler("GameExit", &PopUpOptionIngame::GameExit);
    bind.Handler("Resume", &PopUpOptionIngame::Resume);
}

void PopUpOptionIngame::Start() {
    if (DataManager::GameInfo().optionList.empty()) return;  // The tables have not been loaded.
    SetSFX(DataManager::LocalOption().Option_SFX);
    SetBGM(DataManager::LocalOption().Option_BGM);
}

void PopUpOptionIngame::OnToggleSFX() {
    SetSFX(!DataManager::LocalOption().Option_SFX);
    ReportSoundChange();
}

void PopUpOptionIngame::OnToggleBGM() {
    SetBGM(!DataManager::LocalOption().Option_BGM);
    ReportSoundChange();
}

void PopUpOptionIngame::SetSFX(bool isOn) {
    btnSFXOn->SetActive(isOn);
    btnSFXOff->SetActive(!isOn);
    AudioController::SetCategoryVolume(AudioController::EffectCategory, isOn ? 1 : 0);
    DataManager::LocalOption().Option_SFX = isOn;
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
}

void PopUpOptionIngame::SetBGM(bool isOn) {
    btnBGMOn->SetActive(isOn);
    btnBGMOff->SetActive(!isOn);
    AudioController::SetCategoryVolume(AudioController::MusicCategory, isOn ? 1 : 0);
    isOn ? AudioController::PlayMusic("BGM_Ingame") : AudioController::StopAll();
    DataManager::LocalOption().Option_BGM = isOn;
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
}

void PopUpOptionIngame::GameExit() {
    PopupManager::ShowPopup(Popups().IngameQuitPopUp, {.showAfterActiveIsClosed = true});
    Close();
}

SOLVANTA_COMPONENT(PopUpOptionIngame);

}  // namespace solvanta
