// For developers: a bare lobby that takes the current level from the tool server rather than the game server.
// Its episode window only shows; it switches to nothing.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Text;
class UIEpisodeSelectWindow;

namespace platform {
struct HttpResponse;
}

class LobbySceneAutoTest : public Component {
public:
    void Bind(Binder& bind) override;

    void OnLevelStart();
    void OnOpenEpisodeSelect();
    void OnEpisodeLoadDone();

    // An answer that holds no level stores nothing.
    void LoadGameData(int level);
    static bool CanPopUpStartPackPopUp();

private:
    void Start() override;
    Routine LogIn();
    void OnLoggedIn(bool);
    void SetUpLobby();

    void PrepareLevelData();
    void OnLoadComplete(const platform::HttpResponse& response);
    void CheckStartPackPopUp();
    void SwitchEpisode(int episodeNo, int episodeSubNo, bool isUserSelected);

    Template prefEpisodeSelectWindow;
    Ref<UIEpisodeSelectWindow> uiEpisodeSelectWindow;
    Ref<Text> playLevelNo;
};

}  // namespace solvanta
