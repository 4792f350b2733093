// The lobby's view of a career episode. It also takes the server's prices, keeps the offers apart on the
// screen, starts the tutorial and unlocks the next episode.
#pragma once

#include "lobby/episode/UIEpisodeDataContainerBase.h"

namespace solvanta {

class UIEpisodeDataContainer final : public UIEpisodeDataContainerBase {
public:
    void LoadEpisodeData(int nEpisodeNo, int nEpisodeSubNo, Ref<UISlotItemSelectWindow> selectWindow,
                         Action<> onLoadDone, bool isUserSwitch);

    void SlotSelected(int nSlotIdx) override;
    void OnCancelSlotItemSelect() override;
    void OnClickBackground() override;
    void SetAsDefaultStateSelectableSlots() { ResetSlots(); }
    void CheckNewEpisodeOepend();

    // Where an offered slot's icon goes on the screen; zero for any other slot.
    Vec2 onGetNewPosition(int nItemID) const;

private:
    void OnDestroyed() override;
    EPISODE_TYPE Type() const override { return EPISODE_TYPE::CAREER; }
    EpisodeProgressBase& Progress() const override;
    void PrepareEpisode(EpisodeData& episode) override;
    void OpenEpisode() override;
    std::function<Vec2(int)> IconPositionSource() override;
    void RebalanceSlotPosition(bool isFirst) override;
    void PlayPrologueEffect(Action<> callBack) override;
    void OnAfterEpisodeEnd() override;

    void StartFirstSlotTutorial();
    Ref<UIEpisodeSlotItem> FindSlotItem(int slotID) const;

    std::vector<Vec2> slotPriorityPosition;
};

}  // namespace solvanta
