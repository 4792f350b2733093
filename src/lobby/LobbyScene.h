// Runs the lobby's start-up, after the login and after every level, and owns the ways out of the lobby.
#pragma once

#include "engine/core/Action.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace solvanta {

class EpisodeScreenShotCapture;
class InitialPopUpSequenceController;
class Sprite;
class Text;
class UIEpisodeDataContainer;
class UIEpisodeWindowBroker;
class UISlotItemSelectWindow;
class UISpecialEpisodeDataContainer;

class LobbyScene : public Component {
public:
    void Bind(Binder& bind) override;

    void OnLevelStart();
    void OnRandomLevelStart();
    void OnClickPiggyBankIcon();
    // The answer arrives through onComplete as a bool, not as a return value, so work that depends
    // on it belongs in the callback.
    void RequestPiggyInfo(Action<bool> onComplete);
    void ScreenShotShare();

    // For the episode views, when they have loaded.
    void OnEpisodeLoadDone();

protected:
    void Start() override;

private:
    void SwitchEpisode();
    void PrepareLevelData();
    void ShowInterstitialAD(Action<> onComplete);
    void AllInitialPopUpClosed();
    void CheckMyMaxEpisode();
    void CheckSalePopup();

    void ShowMaxLevelAlert();
    void RequestAllLevel();
    void ShowLifePopup();
    void onWhenLifeGets();

    Routine CaptureRoom();
    // Sprite is only declared above. That is enough to declare a by-value parameter, but the
    // definition and its callers need the full type from engine/render/Sprite.h.
    void ShareScreenShot(Sprite picture);

    Ref<UIEpisodeDataContainer> episodeDataContainer;
    Ref<UISpecialEpisodeDataContainer> specialEpisodeDataContainer;
    // Its TakeScreenShot calls back at the end of the frame, and not at all when the picture
    // cannot be written, so code that waits for the callback needs a way on without it.
    Ref<EpisodeScreenShotCapture> screenShotCapture;
    Ref<UISlotItemSelectWindow> uiSlotItemSelectWindow;
    Ref<UIEpisodeWindowBroker> UiEpisodeWindowBroker;
    Ref<InitialPopUpSequenceController> initialPopUpSequence;
    Ref<Text> playLevelNo;
    RoutineHandle capturing;
};

}  // namespace solvanta
