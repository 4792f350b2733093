// A fixture for the way into a level and out of it. After Arrive, every level is the same small board.
#pragma once

#include "data/DataManager.h"
#include "level/IngameStateManager.h"
#include "levelflow/life/LifeSystem.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "support/GameTest.h"

namespace solvanta::test {

class LevelFlowTest : public GameTest {
protected:
    static constexpr int Moves = 4;
    static constexpr int LastLevel = 60;
    static constexpr int QuietLevel = 12;   // Has its ads, but no event.
    static constexpr int StreakLevel = 33;  // Has boosters and the win streak as well.

    LevelFlowTest() { framesPerSecond = 30; }

    void Arrive(int level, int jewels = 100);
    void OpenStartPopup() { Drive("tap Button_GameStart \n expect LevelStartPopup"); }
    void AwaitBoard();
    void AwaitPopupsClosed();
    void Play();

    // Both return with the first popup of the result on screen.
    void Win();
    void Lose();

    // From the clear popup's buttons to a quiet lobby.
    void LeaveClearPopup();
    void WatchAd(const std::string& button);
    void SetLives(int count);

    // The bodies of the requests sent to that path.
    std::vector<platform::Json> Sent(std::string_view path);
    void ExpectServerAgrees();

    static UserInfo& Player() { return DataManager::MyInfo(); }
    static int Lives() { return LifeSystem::Instance()->CurrentLifeCount(); }
    static IngameStateManager& Level() { return *IngameStateManager::Instance(); }
};

}  // namespace solvanta::test
