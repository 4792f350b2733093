// The end of a lost level: try again for a life, or leave. Its closed action runs only for leaving.
#pragma once

#include "levelflow/start/LevelEntryPopup.h"

namespace solvanta {

class UILocalization;

class PopUpLevelRestart : public LevelEntryPopup {
public:
    void Bind(Binder& bind) override;
    void PopupCreated() override;
    Tween PlayPopupOutAnimation() override;
    void OnPopupClosed() override;
    void ShowRewardAD() override;
    void BtnCloseClickHandler();

private:
    void OnEnable() override;
    void SetLevelInfo() override;
    void AnnounceWinStreak() override { CheckPartyTimeLoss(); }
    void CheckPartyTimeLoss();
    void StartLevel() override;
    void OfferLives();

    Ref<UILocalization> uiTitleLocal;
    bool IsCloseCliecked = false;
};

}  // namespace solvanta
