/*
 * Offers another try at the level just played, or a way out. It reads the level back from
 * ZezuVirurGlobalDataStorage and reloads the scene once the start has been reported.
 * IsCloseCliecked separates the two exits: it bars a start after the close button and decides
 * whether the closed action survives.
 */
#include "levelflow/start/PopUpLevelRestart.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "framework/scene/SceneController.h"
#include "framework/text/UILocalization.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/life/LifeOffer.h"
#include "levelflow/life/LifeSystem.h"
#include "levelflow/streak/FX_PartyTimeCharacter.h"

namespace solvanta {
namespace {

// The variants of a "tsf" goal share the icon of their family.
std::string FamilyCode(const std::string& code) {
    // Keeps the prefix and one more character, then adds "g": "tsf2b" becomes "tsf2g". A bare
    // "tsf" has nothing after the prefix and is returned unchanged.
    constexpr std::string_view Prefix = "tsf";
    return code.size() > Prefix.size() && code.starts_with(Prefix) ? code.substr(0, Prefix.size() + 1) + "g"
                                                                   : code;
}

}  // namespace

void PopUpLevelRestart::Bind(Binder& bind) {
    LevelEntryPopup::Bind(bind);
    bind.Field("uiTitleLocal", uiTitleLocal);
    bind.Handler("BtnCloseClickHandler", &PopUpLevelRestart::BtnCloseClickHandler);
}

void PopUpLevelRestart::OnEnable() {
    LevelEntryPopup::OnEnable();
    BackButtonHandler::Instance()->BlockBackButton(true);
}

// Other popups lift the block on the back key. A plain close would then strand the player on the lost board.
void PopUpLevelRestart::PopupCreated() {
    LevelEntryPopup::PopupCreated();
    RemoveCloseButtonEvent();
    RegisterCloseButtonEvent({this, &PopUpLevelRestart::BtnCloseClickHandler});
}

void PopUpLevelRestart::SetLevelInfo() {
    // Taken from the storage and not from the player's progress, so a randomly drawn level is
    // retried as drawn.
    level = ZezuVirurGlobalDataStorage::Instance()->loadLevelData;
    uiTitleLocal->SetText(level.gid);
    if (DataManager::UserInfo().IsMaxLevelCleared()) uiTitleLocal->SetNewText("EXTRA LEVEL");

    goals = ParseGoalData(level.goal_data, GoalCodes::Plain);
    MapToDefaultCodes();
    // Comes after the mapping, so the table is asked for the full code, not the shortened one.
    for (GoalCount& goal : goals) goal.code = FamilyCode(goal.code);
}

void PopUpLevelRestart::CheckPartyTimeLoss() {
    partyTimeCharacter->PlayOnLossBooster();
}

void PopUpLevelRestart::StartLevel() {
    // hasStarted is not yet set here, so a refused try leaves the play button working, for
    // instance after lives have been gained.
    if (IsCloseCliecked || !CheckLevel()) return;
    if (!LifeSystem::Instance()->UseLife()) return OfferLives();

    TW_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType::FailLobby, 1);
    // The popup stays open until the server call ends and may be gone by then, hence the checked
    // reference. The scene reloads in both cases.
    SendLevelStart(Always([popup = Ref(this)] {
        if (popup) popup->CloseWhenCurrent();
        SceneController::ReloadScene();
    }));
}

void PopUpLevelRestart::ShowRewardAD() {
    // Asked before the ad, so nobody watches one for a level they have no life to start.
    if (!LifeSystem::Instance()->IsAbleToStartGame()) return OfferLives();
    RequestMovesAd(Enum_AD_Type::move3_Popup_Ingame);
}

void PopUpLevelRestart::OfferLives() {
    Log::Error(NoLifeLine);
    LifeOffer::Open();
}

void PopUpLevelRestart::BtnCloseClickHandler() {
    // Set before closing, because OnPopupClosed reads it.
    IsCloseCliecked = true;
    CloseWhenCurrent();
}

Tween PopUpLevelRestart::PlayPopupOutAnimation() {
    // Lifts the block set in OnEnable, unless the loading blocker is up, as during a restart.
    BackButtonHandler::Instance()->BlockBackButton(UILoadingBlocker::Instance()->IsShown());
    return LevelEntryPopup::PlayPopupOutAnimation();
}

void PopUpLevelRestart::OnPopupClosed() {
    // Dropped before the base call, so a popup closed by a restart does not run the action meant
    // for leaving.
    if (!IsCloseCliecked) SetPopupClosedAction({});
    LevelEntryPopup::OnPopupClosed();
}

SOLVANTA_COMPONENT(PopUpLevelRestart);

}  // namespace solvanta
