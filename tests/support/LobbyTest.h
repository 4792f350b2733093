// A fixture for whatever starts from the lobby:
//
//     EnterLobby(40, [](standin::Account& account) { account.jewels = 500; });
#pragma once

#include "data/DataManager.h"
#include "drive/Screen.h"
#include "drive/lobby/Lobby.h"
#include "framework/popup/PopupManager.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "support/GameTest.h"

namespace solvanta::test {

class LobbyTest : public GameTest {
protected:
    // Through the title screen, past the prologue and the tutorial, and with the lobby's own popups closed.
    void EnterLobby(int level = 1, const std::function<void(standin::Account&)>& preset = {}) {
        if (preset) Server().EditAccount(preset);
        if (!App().IsRunning()) Launch();
        drive::EnterLobby(Driver(), level);
    }

    // Closes the lobby's own popups, but neither a cutscene nor a window. Gives the popups' names.
    std::vector<std::string> ClosePopupsUntilQuiet() {
        std::vector<std::string> names;
        while (Driver().TryWaitUntil([] { return static_cast<bool>(PopupManager::GetActivePopup()); }, 1.5)) {
            names.push_back(PopupManager::GetActivePopup()->Self().name);
            PopupManager::GetActivePopup()->Close();
        }
        return names;
    }

    static bool Shows(std::string_view name) { return !drive::FindOnScreen(name).empty(); }
};

}  // namespace solvanta::test
