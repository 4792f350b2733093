/*
 * Runs the path from opening the episode window to standing in the chosen episode.
 * OpenEpisodeWindow hands the window the progress list and SwitchEpisode as its callback.
 * SwitchEpisode starts the load and notifies the server, and OnEpisodeLoadDone then closes the
 * window. The career and special subclasses differ in their progress, in the container that loads,
 * and in what follows the first load.
 */
#include "lobby/select/EpisodeCoverFlowController.h"

#include "data/DataManager.h"
#include "data/content/EpisodeAssetManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/cutscene/UICutscene.h"
#include "lobby/episode/UIEpisodeDataContainer.h"
#include "lobby/episode/UISpecialEpisodeDataContainer.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/select/UIEpisodeSelectWindow.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "services/analytics/AppEventManager.h"
#include "startup/login/LoginScene.h"

namespace solvanta {

void EpisodeCoverFlowController::Bind(Binder& bind) {
    bind.Field("prefEpisodeSelectWindow", prefEpisodeSelectWindow);
    bind.Field("uiSlotItemSelectWindow", uiSlotItemSelectWindow);
    bind.Field("windowParent", windowParent);
}

void EpisodeCoverFlowController::OpenEpisodeWindow() {
    // Runs the registered back actions before this window registers its own on opening.
    BackButtonHandler::Instance()->ExecuteAll();
    // The window is built on the first opening and reused after that, so this wiring is done once.
    if (!uiEpisodeSelectWindow) {
        uiEpisodeSelectWindow = prefEpisodeSelectWindow.Instantiate<UIEpisodeSelectWindow>(windowParent);
        // Init leaves the window hidden with dragging off, and OpenEpisodeSelectWindow below turns
        // both on.
        uiEpisodeSelectWindow->Init();
        // OnClose calls this without a check, so it is set before the window can be opened or
        // closed.
        uiEpisodeSelectWindow->onCloseNotify = {this, &EpisodeCoverFlowController::EpisodeWindowClosed};
    }
    AppEventManager::AppEvent_BUTTON_CLICKED(type == EPISODE_TYPE::CAREER
                                                 ? Enum_AppEvent_ButtonType::Episode
                                                 : Enum_AppEvent_ButtonType::Episode_Special);
    Log::Info("OnOpenEpisodeSelect");
    // The list is passed at each opening, so the cards show the progress as it stands now.
    uiEpisodeSelectWindow->OpenEpisodeSelectWindow(Progress().episodeProgressInfo,
                                                   {this, &EpisodeCoverFlowController::SwitchEpisode});
}

void EpisodeCoverFlowController::SetActive(bool isActive) {
    // Only toggles visibility. It doesn't go through OnClose, so no CLOSE is dispatched and the
    // HUD is left as it is.
    if (uiEpisodeSelectWindow) uiEpisodeSelectWindow->Self().SetActive(isActive);
}

void EpisodeCoverFlowController::SwitchEpisode(int episodeNo, int episodeSubNo, bool isUserSelected) {
    // First, because a bundle that is in memory loads at once, and its prologue asks for the entered episode.
    DataManager::CurrentEnteredEpisodeType() = type;
    Load(episodeNo, episodeSubNo, {this, &EpisodeCoverFlowController::OnEpisodeLoadDone}, isUserSelected);
    // Sent without waiting for the load to finish or succeed.
    NetworkMessageFunctions::Net_SwitchEpisode(GlobalFunctions::GetEpisodeCode(episodeNo, episodeSubNo),
                                               type);
}

void EpisodeCoverFlowController::OnEpisodeLoadDone() {
    // Must come before the return below, because a load can finish with no window open, and the
    // hook still has to run then.
    if (LoginScene::FinishLoading()) OnlyFirstCalledAfterGameRun();
    if (!uiEpisodeSelectWindow || !uiEpisodeSelectWindow->Self().IsActive()) return;
    // OnClose shows the HUD again, so the hiding below has to come after it.
    uiEpisodeSelectWindow->OnClose();

    // A cutscene, or the show of a finished room, has just begun, and brings the HUD back when it is over.
    if (FindOfType<UICutscene>() || Progress().IsThisEpisodeCleared()) UILobbyMain::Instance()->HideObjects();
}

void UICareerEpisodeCoverFlowController::Bind(Binder& bind) {
    EpisodeCoverFlowController::Bind(bind);
    bind.Field("episodeDataContainer", episodeDataContainer);
}

EpisodeProgressBase& UICareerEpisodeCoverFlowController::Progress() const {
    return DataManager::EpisodeProgress();
}

void UICareerEpisodeCoverFlowController::Load(int episodeNo, int episodeSubNo, Action<> onDone,
                                              bool isUserSelected) {
    episodeDataContainer->LoadEpisodeData(episodeNo, episodeSubNo, uiSlotItemSelectWindow, std::move(onDone),
                                          isUserSelected);
}

void UICareerEpisodeCoverFlowController::OnlyFirstCalledAfterGameRun() {
    // Fetches ahead from the last unlocked episode, not from the one just loaded. The special
    // controller keeps the empty default and does neither step.
    EpisodeAssetManager::CheckAndDownloadLatterEpisodes(Progress().lastEpisodeCode);
    DataManager::IsFirstLobbyOnThisSession() = true;
}

void UISpecialEpisodeCoverFlowController::Bind(Binder& bind) {
    EpisodeCoverFlowController::Bind(bind);
    bind.Field("episodeDataContainer", episodeDataContainer);
}

EpisodeProgressBase& UISpecialEpisodeCoverFlowController::Progress() const {
    // This choice decides which records the window lists and which episode OnEpisodeLoadDone
    // checks for being cleared.
    return DataManager::SpecialEpisodeProgress();
}

void UISpecialEpisodeCoverFlowController::Load(int episodeNo, int episodeSubNo, Action<> onDone,
                                               bool isUserSelected) {
    episodeDataContainer->LoadEpsodeData(episodeNo, episodeSubNo, uiSlotItemSelectWindow, std::move(onDone),
                                         isUserSelected);
}

SOLVANTA_COMPONENT(UICareerEpisodeCoverFlowController);
SOLVANTA_COMPONENT(UISpecialEpisodeCoverFlowController);

}  // namespace solvanta
