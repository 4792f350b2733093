/*
 * Decides which of two episode windows is open and keeps a pair of tabs in step with it.
 * OnEpisodeWindowOpen picks a tab from the current episode type, and that tab's handler opens its
 * own window and deactivates the other one. The object that holds the tabs is shown by the
 * player's progress, and hidden at creation and when either window sends CLOSE.
 */
#include "lobby/select/UIEpisodeWindowBroker.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "engine/ui/Toggle.h"
#include "lobby/select/EpisodeCoverFlowController.h"
#include "lobby/select/NewEpisodeBadge.h"

namespace solvanta {
namespace {

constexpr int SpecialsOpenAtEpisode = 10012;

}  // namespace

void UIEpisodeWindowBroker::Bind(Binder& bind) {
    bind.Field("careerEpisodeWindowController", careerEpisodeWindowController);
    bind.Field("specialEpisodeWindowController", specialEpisodeWindowController);
    bind.Field("careerToggle", careerToggle);
    bind.Field("specialToggle", specialToggle);
    bind.Field("toggleGroup", toggleGroup);
    bind.Handler("OnEpisodeWindowOpen", &UIEpisodeWindowBroker::OnEpisodeWindowOpen);
}

void UIEpisodeWindowBroker::OnCreate() {
    closeToggleGroup("");
    // Each tab passes itself first and the other second, so one handler serves both.
    careerToggle->onChange.Add({this, [this](bool) { OnTabChanged(*careerToggle, *specialToggle); }});
    specialToggle->onChange.Add({this, [this](bool) { OnTabChanged(*specialToggle, *careerToggle); }});
}

void UIEpisodeWindowBroker::Start() {
    for (const auto& controller : {careerEpisodeWindowController, specialEpisodeWindowController})
        controller->AddEventListener(EventDispatcher::CLOSE,
                                     {this, &UIEpisodeWindowBroker::closeToggleGroup});
}

void UIEpisodeWindowBroker::OnEpisodeWindowOpen() {
    CheckCurrentEpisodeType();
    CheckSpecialEpisodeEnterEnable();
}

void UIEpisodeWindowBroker::CheckCurrentEpisodeType() {
    Toggle& tab =
        DataManager::CurrentEnteredEpisodeType() == EPISODE_TYPE::CAREER ? *careerToggle : *specialToggle;

    // A tab that changes opens its window by itself.
    tab.IsOn() ? OnToggleSelet(tab) : tab.SetOn(true);
}

// Exactly one tab is on, so a tap on that one changes nothing.
void UIEpisodeWindowBroker::OnTabChanged(Toggle& tab, Toggle& other) {
    // A tap on the lit tab has just turned it off. It goes back on silently, because a normal
    // change would open its window again.
    if (!tab.IsOn()) return tab.SetOnSilently(true);
    // With an ordinary change the other tab's handler would find its tab off and light it again,
    // leaving both on.
    other.SetOnSilently(false);
    OnToggleSelet(tab);
}

void UIEpisodeWindowBroker::OnToggleSelet(const Toggle& toggle) {
    const bool isSpecial = toggle.Self().Get<UIToggleEpisodeType>()->episodeType == EPISODE_TYPE::SPECIAL;
    (isSpecial ? specialEpisodeWindowController : careerEpisodeWindowController)->OpenEpisodeWindow();
    (isSpecial ? careerEpisodeWindowController : specialEpisodeWindowController)->SetActive(false);
    CheckSpecialEpisodeEnterEnable();
}

void UIEpisodeWindowBroker::CheckSpecialEpisodeEnterEnable() {
    // A best episode code of 10011 keeps the tabs hidden and 10012 shows them, provided that
    // finalEpisodeCode is above 0.
    toggleGroup->SetActive(DataManager::EpisodeProgress().GetMyMaxEpisodeCode() >= SpecialsOpenAtEpisode &&
                           DataManager::SpecialEpisodeProgress().finalEpisodeCode > 0);
}

void UIEpisodeWindowBroker::closeToggleGroup(const std::string&) {
    // The string only fits the listener's signature and is not read.
    toggleGroup->SetActive(false);
}

SOLVANTA_COMPONENT(UIEpisodeWindowBroker);

}  // namespace solvanta
