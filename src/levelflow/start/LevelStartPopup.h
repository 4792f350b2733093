// The way into the player's current level.
#pragma once

#include "framework/popup/PopupManager.h"
#include "levelflow/start/LevelEntryPopup.h"

namespace solvanta {

class UILocalization;

class LevelStartPopup : public LevelEntryPopup {
public:
    // Opens the popup if the level is at hand. If not, asks the server for it, or says that there is no
    // network.
    static void Open(const PopupOptions& options = {});

    void Bind(Binder& bind) override;

private:
    void SetLevelInfo() override;
    void AnnounceWinStreak() override;
    void StartLevel() override;

    Ref<UILocalization> uiTitleLocal;
};

}  // namespace solvanta
