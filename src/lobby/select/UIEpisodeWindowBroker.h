// Opens the career or the special episode window, and runs the two tabs that lead from one to the other.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace solvanta {

class EpisodeCoverFlowController;
class Toggle;

class UIEpisodeWindowBroker : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEpisodeWindowOpen();

    // Opens the window of the kind of episode that the lobby shows.
    void CheckCurrentEpisodeType();

    // Shows the tabs, if the player has come far enough and there is a special episode.
    void CheckSpecialEpisodeEnterEnable();

private:
    void OnCreate() override;
    void Start() override;
    void OnTabChanged(Toggle& tab, Toggle& other);
    void OnToggleSelet(const Toggle& toggle);
    void closeToggleGroup(const std::string& type);

    Ref<EpisodeCoverFlowController> careerEpisodeWindowController;
    Ref<EpisodeCoverFlowController> specialEpisodeWindowController;
    Ref<Toggle> careerToggle;
    Ref<Toggle> specialToggle;
    Ref<Object> toggleGroup;
};

}  // namespace solvanta
