/*
 * Runs the stage for special episodes: it picks the bundle by episode number and leaves the
 * loading and the ending to the base class. Taps come in through SlotSelected, which either gives
 * up a placement under way, hides the offers or passes the tap to the item.
 */
#include "lobby/episode/UISpecialEpisodeDataContainer.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/select/UIEpisodeWindowBroker.h"
#include "lobby/slot/UIEpisodeSlotItem.h"

namespace solvanta {

EpisodeProgressBase& UISpecialEpisodeDataContainer::Progress() const {
    return DataManager::SpecialEpisodeProgress();
}

void UISpecialEpisodeDataContainer::LoadEpsodeData(int nEpisodeNo, int nEpisodeSubNo,
                                                   Ref<UISlotItemSelectWindow> selectWindow,
                                                   Action<> onLoadDone, bool isUserSwitch) {
    LoadBundle(GlobalFunctions::GetSpecialEpisodeAssetFileName(nEpisodeNo, nEpisodeSubNo),
               GlobalFunctions::GetEpisodeCode(nEpisodeNo, nEpisodeSubNo), selectWindow,
               std::move(onLoadDone), isUserSwitch);
}

void UISpecialEpisodeDataContainer::OnProgress(float fProgress) {
    Log::Error(fmt::to_string(fProgress));
}

void UISpecialEpisodeDataContainer::PlayPrologueEffect(Action<> callBack) {
    Log::Info("처음으로 에피소드 열림. 연출 해야되지 않겠니? ");
    UIEpisodeDataContainerBase::PlayPrologueEffect(std::move(callBack));
}

void UISpecialEpisodeDataContainer::SlotSelected(int nSlotIdx) {
    const Action<> showOffers{this, &UISpecialEpisodeDataContainer::OnCancelSlotItemSelect};
    // Taken off at each tap, so handlers from earlier taps do not pile up.
    BackButtonHandler::Instance()->RemoveEvent(showOffers);
    // Resets all items but the tapped one. If another was being placed, the tap merely cancels
    // that; an index of -1 spares none.
    if (SetAsDefaultStateIfThereIsSelectedSlot(nSlotIdx)) return AbandonSelection();

    if (nSlotIdx < 0) {
        // Nothing is being placed, so no other cancel would ever bring the offers back.
        ResetSlots(true);
        return BackButtonHandler::Instance()->RegisterEvent(showOffers);
    }
    const Ref<UIEpisodeSlotItem> tapped = mySlotList[nSlotIdx];
    tapped->ClickCurrentState();
    // Asked after the click, which may have changed the state: the other offers are hidden only if
    // the tapped item is now selected.
    ResetSlots(tapped->IsNowSelected(), nSlotIdx);
}

void UISpecialEpisodeDataContainer::OnAfterEpisodeEnd() {
    // The broker is optional here, but the capture button is brought up to date either way.
    if (const auto broker = FindOfType<UIEpisodeWindowBroker>()) {
        broker->CheckCurrentEpisodeType();
        broker->CheckSpecialEpisodeEnterEnable();
    }
    CheckScreenShotButtonActive();
}

SOLVANTA_COMPONENT(UISpecialEpisodeDataContainer);

}  // namespace solvanta
