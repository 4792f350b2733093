// The lobby's settings: sound, the social account, help, privacy and the way out.
#pragma once

#include "data/state/DefineValues.h"
#include "framework/popup/DefaultPopup.h"
#include "startup/options/SoundSwitches.h"

namespace solvanta {

class Text;

class OptionPopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;

    void ToggleSFX();
    void ToggleBGM();

    // The switches' buttons, which also tell analytics.
    void OnToggleSFX();
    void OnToggleBGM();

    // A change of account restarts the game, so that the login runs with the new one.
    void OnConnectFB();
    void OnDisconnectFB();

    void OnShowFAQsClick();
    void OnClickPrivacyPolicy();
    void OnClickDeleteAccount();
    void OnGameExit();

private:
    void CheckFBAndSetButtons();

    SoundSwitches switches{DefineValues::BGM_Title, "1. LOBBY"};
    Ref<Text> cauidText;
    Ref<Text> verText;
    Ref<Object> loginButtons;
    Ref<Object> fbDisonnectButton;
    Ref<Object> privacyPanel;  // Made on first use.
};

}  // namespace solvanta
