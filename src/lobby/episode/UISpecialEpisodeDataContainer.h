// The lobby's view of a special episode, which stands outside the career and unlocks nothing.
#pragma once

#include "lobby/episode/UIEpisodeDataContainerBase.h"

namespace solvanta {

class UISpecialEpisodeDataContainer final : public UIEpisodeDataContainerBase {
public:
    using UIEpisodeDataContainerBase::LoadEpsodeData;
    void LoadEpsodeData(int nEpisodeNo, int nEpisodeSubNo, Ref<UISlotItemSelectWindow> selectWindow,
                        Action<> onLoadDone, bool isUserSwitch);

    void SlotSelected(int nSlotIdx) override;

private:
    EPISODE_TYPE Type() const override { return EPISODE_TYPE::SPECIAL; }
    EpisodeProgressBase& Progress() const override;
    void OnProgress(float fProgress) override;
    void PlayPrologueEffect(Action<> callBack) override;
    void OnAfterEpisodeEnd() override;

    bool SetAsDefaultStateIfThereIsSelectedSlot(int nSlotIdx) { return ResetSlots(false, nSlotIdx); }
};

}  // namespace solvanta
