// The window of episode cards, which takes the HUD's place while it is open.
#pragma once

#include "framework/ui/UIObject.h"
#include "lobby/coverflow/UICoverFlowView.h"
#include "lobby/progress/EpisodeProgressInfo.h"

namespace solvanta {

class UIEpisodeSelectWindow : public UIObject {
public:
    Action<> onCloseNotify;

    void Bind(Binder& bind) override;
    void Init();
    void OpenEpisodeSelectWindow(const std::vector<EpisodeProgressInfo>& list,
                                 SwitchEpisodeAction onSwitchEpisode);
    void OnClose();

private:
    // The card to open on: the latest episode that the player has reached.
    virtual int FirstFocus() const;
    void CreateCells(const std::vector<EpisodeProgressInfo>& list);

    Ref<UICoverFlowView> coverFlow;
};

// Opens on the current special episode instead.
class UISpecialEpisodeSelectWindow final : public UIEpisodeSelectWindow {
    int FirstFocus() const override;
};

}  // namespace solvanta
