// Brings up the data side of the game on the empty stage, as the login scene would.
#pragma once

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "support/GameTest.h"

namespace solvanta::test {

using Send = NetworkMessageFunctions;
using Fault = standin::MemoryHttp::Fault;
using Loss = standin::MemoryHttp::Loss;

// In a launched game: loads the records, lets the replay end and starts the pump.
void StartData(drive::Driver& driver);
void LogIn(drive::Driver& driver);

// Waits until the server has had every request.
void Settle(drive::Driver& driver);

// A receipt that the stand-in server accepts.
std::string Receipt(const standin::Server& server, const std::string& productId);

class DataTest : public GameTest {
protected:
    DataTest() { framesPerSecond = 20; }

    // Also restarts a game that has quit or was killed.
    void Start();
    void LogIn() { test::LogIn(Driver()); }
    void Settle() { test::Settle(Driver()); }
    void StartOnline();
    void StartOffline();

    // Files of the persistent folder.
    std::string Saved(const std::string& name) const;
    void PutSaved(const std::string& name, std::string_view bytes) const;
    bool HasSaved(const std::string& name) const { return std::filesystem::exists(dataFolder.Path() / name); }
};

}  // namespace solvanta::test
