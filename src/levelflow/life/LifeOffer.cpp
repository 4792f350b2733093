/*
 * Decides which popup a player without lives sees and holds what both share: the refill and the
 * saved mark of the claimed bonus. BonusLifePopup sets the mark, and Open reads it the next time.
 */
#include "levelflow/life/LifeOffer.h"

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "framework/sound/SoundCommon.h"
#include "levelflow/life/BonusLifePopup.h"
#include "levelflow/life/BuyLifePopup.h"
#include "levelflow/life/LifeSystem.h"
#include "platform/Preferences.h"

namespace solvanta::LifeOffer {
namespace {

constexpr int LivesOffered = 5;

}  // namespace

void Refill() {
    // Nothing is added and no sound plays when the lives are already full. A refill that would
    // pass the maximum is cut to it.
    if (LifeSystem::Instance()->AddLife(LivesOffered)) AudioController::Play(SoundCommon::GET_LIFE_UI);
}

bool IsBonusClaimed() {
    return Service<platform::Preferences>().GetInt(DefineValues::BonusLifeKey) == 1;
}

void MarkBonusClaimed() {
    Service<platform::Preferences>().SetInt(DefineValues::BonusLifeKey, 1);
}

void Open(const PopupOptions& options, Action<> afterwards) {
    if (IsBonusClaimed()) {
        PopupManager::ShowPopup<BuyLifePopup>(Popups().BuyLifePopup, options)
            ->SetPopupClosedActionWhenPurchase(std::move(afterwards));
    } else {
        PopupManager::ShowPopup<BonusLifePopup>(Popups().BonusLifePopup, options)
            ->SetPopupClosedAction(std::move(afterwards));
    }
}

}  // namespace solvanta::LifeOffer
