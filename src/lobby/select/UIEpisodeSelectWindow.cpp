/*
 * Shows the episode cards and swaps places with the HUD. Init must run once before the first
 * opening. OpenEpisodeSelectWindow then rebuilds the cards, and OnClose undoes the opening for the
 * close button and for the controller alike.
 */
#include "lobby/select/UIEpisodeSelectWindow.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "lobby/hud/UILobbyMain.h"

namespace solvanta {

void UIEpisodeSelectWindow::Bind(Binder& bind) {
    bind.Field("coverFlow", coverFlow);
    bind.Handler("OnCloseButtonClick", &UIEpisodeSelectWindow::OnClose);
}

void UIEpisodeSelectWindow::Init() {
    Self().Stretch(0, 0);
    coverFlow->dragEnabled = false;
    Self().SetActive(false);
}

void UIEpisodeSelectWindow::OpenEpisodeSelectWindow(const std::vector<EpisodeProgressInfo>& list,
                                                    SwitchEpisodeAction onSwitchEpisode) {
    Self().SetActive(true);
    CreateCells(list);
    RegisterCloseButtonEvent({this, &UIEpisodeSelectWindow::OnClose});
    coverFlow->RegClickEvent(std::move(onSwitchEpisode));
    // Comes after CreateCells, because the index refers to the new cards. It is -1 when the
    // episode has no record.
    coverFlow->SelectCellIndex(FirstFocus());
    coverFlow->dragEnabled = true;
    if (const auto hud = UILobbyMain::Instance()) hud->HideObjects();
}

void UIEpisodeSelectWindow::CreateCells(const std::vector<EpisodeProgressInfo>& list) {
    // Each record is handed over as the data that EpisodeCell::SetData casts back to
    // EpisodeProgressInfo.
    coverFlow->SetData(CoverFlow::DataList(list.begin(), list.end()));
    coverFlow->UpdateAllCellsData();
}

void UIEpisodeSelectWindow::OnClose() {
    coverFlow->dragEnabled = false;
    Self().SetActive(false);
    RemoveCloseButtonEvent();
    if (const auto hud = UILobbyMain::Instance()) hud->ShowObjects(false);
    // Comes last, so listeners find the window already hidden and the HUD back.
    onCloseNotify();
}

int UIEpisodeSelectWindow::FirstFocus() const {
    return DataManager::EpisodeProgress().GetLastEpisodeIndex();
}

int UISpecialEpisodeSelectWindow::FirstFocus() const {
    return DataManager::SpecialEpisodeProgress().GetCurrentEpisodeIndex();
}

SOLVANTA_COMPONENT(UIEpisodeSelectWindow);
SOLVANTA_COMPONENT(UISpecialEpisodeSelectWindow);

}  // namespace solvanta
