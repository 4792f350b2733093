// The title screen. It waits until the game can log in and the player wants to, then brings everything else
// up, in an order that the rest relies on. Its picture stays over the lobby until the first episode has
// loaded.
#pragma once

#include "data/network/messages/AccountMessages.h"
#include "engine/routine/Routine.h"
#include "framework/log/KVFComponent.h"

namespace solvanta {

class ExpireDateNotifyer;
class Slider;
class StartDateNotifyer;
class Text;

class LoginScene : public KVFComponent {
public:
    enum LoginReadyFlag {
        None = 0,
        Synced = 1,
        VersionChecked = 2,
        StartButtonClicked = 8,
        ADIDLoaded = 16,
        ReadyToLogin = Synced | VersionChecked | ADIDLoaded,
        MoveToLobby = ReadyToLogin | StartButtonClicked,
    };

    // For the first episode that loads after a login: takes the title screen and the blocker away, and is
    // true. Every later time it does nothing and is false.
    static bool FinishLoading();

    void Bind(Binder& bind) override;

    void Ready(LoginReadyFlag flag) { beforeLoginFlag |= flag; }
    bool IsReadyToLogin() const;
    bool IsReadyToGoLobby() const { return beforeLoginFlag == MoveToLobby; }

    void OnStartButtonClick() { Ready(StartButtonClicked); }
    void OnLoginFacebook();
    void SetLoginButtons(bool bShow);
    // From 0 to 1.
    void UpdateDownloadingText(float progress);

protected:
    void OnCreate() override;
    void Start() override;

private:
    void OnAfterFBLogin(bool result);
    void CheckBlackFriday();
    void ShowButtonGroup();
    void ShowCAUID();
    void GetADID();

    Routine CoWaitingForReadyForSound();
    Routine CoWaitingForReady();
    void OnVersionChecked(const TWGFramework::Network::Net_CheckVersion_Result::Data& reply);
    void ShowStartButton();

    void Login();
    void OnLoggedIn(bool result);
    void ShowPlayerRecordLost();
    void TellOfRefusedAccount();
    void DownloadDefaultTextFile();
    void EpisodeProgressInfoRequest();
    void SpecialEpisodeProgressInfoRequest();
    void DownloadCurrentEpisode();
    void AllEpisodeLoadComplete();

    Ref<Object> fbLoginButton;
    Ref<Object> startButton;
    Ref<Object> buttonGroup;
    Ref<Text> versionText;
    Ref<Text> cauidText;
    Ref<StartDateNotifyer> blackFridayStartDate;
    Ref<ExpireDateNotifyer> blackFridayExpireDate;
    Ref<Text> downloadingText;
    Ref<Slider> downloadingBar;

    std::string adID;
    std::string _localizedDownloadText;
    int beforeLoginFlag = None;
    int currentLoadedEpisodeTypeCount = 0;
};

}  // namespace solvanta
