// Names every popup template, is the parent of the open popups, and fades the backdrop behind them.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace solvanta::TWGFramework::Popup {

// Whether the backdrop is up is a flag, not a count: one hide takes it down however many shows
// came before. The caller has to judge when no popup needs it any more.
class PopupLibrary : public Component {
public:
    // Empty until the first scene has loaded.
    static Ref<PopupLibrary> Instance();

    // Binds the backdrop alone; the templates have their paths from the initialisers below.
    void Bind(Binder& bind) override;

    // A backdrop that is up already keeps its shade.
    void ShowPopupBackground(bool lighter, float duration, float delay);
    // Sets the dark shade without a fade, and does nothing when the backdrop is up already.
    void ShowPopupBackgroundFast();
    // Taps pass through as soon as the fade starts, but the graphic is switched off only when it
    // ends. Does nothing when the backdrop is not up.
    void HidePopupBackground();

    // The last part of each path repeats the member's name letter for letter, including whether it
    // says Popup or PopUp. ShowPopup throws an AssetError for a template whose object has no
    // PopupBase.
    Template PrivacyPolicyPopup{"popups/PrivacyPolicyPopup"};
    Template ExitPopup{"popups/ExitPopup"};
    Template ErrorPopup{"popups/ErrorPopup"};
    Template LinkPopup{"popups/LinkPopup"};
    Template EpisodeRewardPopup{"popups/EpisodeRewardPopup"};
    Template LevelStartPopup{"popups/LevelStartPopup"};
    Template OptionPopup{"popups/OptionPopup"};
    Template BonusLifePopup{"popups/BonusLifePopup"};
    Template LevelStartSlidePopUp{"popups/LevelStartSlidePopUp"};
    Template IngameOptionPopUp{"popups/IngameOptionPopUp"};
    Template LevelFailSlidePopup{"popups/LevelFailSlidePopup"};
    Template IngameQuitPopUp{"popups/IngameQuitPopUp"};
    Template LevelSuccessSlidePopUp{"popups/LevelSuccessSlidePopUp"};
    Template PopUpJewelStore{"popups/PopUpJewelStore"};
    Template PopUpItemStore{"popups/PopUpItemStore"};
    Template PopUpStaterPack{"popups/PopUpStaterPack"};
    Template PopUpIngameItemRewardAD{"popups/PopUpIngameItemRewardAD"};
    Template PopUpIngameMoveRewardAD{"popups/PopUpIngameMoveRewardAD"};
    Template PopUpConnectionLost{"popups/PopUpConnectionLost"};
    Template ReviewPopup{"popups/ReviewPopup"};
    Template BuyLifePopup{"popups/BuyLifePopup"};
    Template PopUpLevelRestart{"popups/PopUpLevelRestart"};
    Template ForceUpdatePopup{"popups/ForceUpdatePopup"};
    Template PopUpBoosterShop{"popups/PopUpBoosterShop"};
    Template PopUpPiggyBank{"popups/PopUpPiggyBank"};
    Template PopUpRandomLevelStart{"popups/PopUpRandomLevelStart"};
    Template PopUpMaxLevelAlert{"popups/PopUpMaxLevelAlert"};
    Template PopUpNewEpisodeAlert{"popups/PopUpNewEpisodeAlert"};
    Template PopUpBlackFriday{"popups/PopUpBlackFriday"};
    Template PopUpEpisodehare{"popups/PopUpEpisodehare"};
    Template CrossPromotionPopup{"popups/CrossPromotionPopup"};
    Template PopUpPartyTime{"popups/PopUpPartyTime"};
    Template PopUpPartyTimeBuyMove{"popups/PopUpPartyTimeBuyMove"};
    Template PopupRewardADWait{"popups/PopupRewardADWait"};
    Template PopupNeedCoin{"popups/PopupNeedCoin"};
    Template PopupSpecialOffer{"popups/PopupSpecialOffer"};
    Template PopupSTMInfo{"popups/PopupSTMInfo"};
    Template PopupSale{"popups/PopupSale"};
    Template PopUpDailyRewardADResult{"popups/PopUpDailyRewardADResult"};
    Template PopUpDailyRewardAD{"popups/PopUpDailyRewardAD"};
    Template PopupDeleteAccount{"popups/PopupDeleteAccount"};

protected:
    // Puts this library into the run state, from where Instance and Popups fetch it.
    void OnCreate() override;

private:
    // Tells the caller whether the shade is still to be set. After a lighter show, a dark one gets
    // false and the alpha stays at 0.2.
    bool ActivateBackground();

    Ref<Graphic> PopupBackground;
    // Holds the fade in either direction. It is killed before the next one, as an old fade-out
    // would otherwise disable the backdrop under a new popup.
    Tween backgroundFadeTween;
    // Already false while the backdrop is still fading out.
    bool isBackgroundActive = false;
};

// Short for the library, as in PopupManager::ShowPopup(Popups().OptionPopup).
inline PopupLibrary& Popups() {
    // Needs a loaded library. Code that may run earlier tests Instance first, as
    // PopupManager::ClearStackWithoutAnimation does.
    return *PopupLibrary::Instance();
}

}  // namespace solvanta::TWGFramework::Popup

namespace solvanta {
using TWGFramework::Popup::PopupLibrary;
using TWGFramework::Popup::Popups;
}  // namespace solvanta
