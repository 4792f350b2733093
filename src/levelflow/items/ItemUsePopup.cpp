#include "levelflow/items/ItemUsePopup.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "engine/assets/Binder.h"
#include "engine/audio/AudioController.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {

void ItemUsePopup::Bind(Binder& bind) {
    bind.Field("Switch", Switch);
}

// WAITING: the item's picture, its count and the free mark.
void ItemUsePopup::ShowPopup(int /*itemIdx*/, bool /*isFree*/) {
    Switch->SetActive(true);
    isShowPopupStart = true;
}

void ItemUsePopup::CancelItem() {
    AudioController::Play(SoundCommon::BUTTON_CLICK);
    State().RemoveSelectedItem();
    Close();
}

void ItemUsePopup::Close() {
    Board().SetBlocksOrderOriginal();
    Switch->SetActive(false);
}

SOLVANTA_COMPONENT(ItemUsePopup);

}  // namespace solvanta
