// The server turns the player away in the middle of play, with the real scenes up.
#include <fmt/format.h>

#include "drive/lobby/Lobby.h"
#include "levelflow/LevelFlowTest.h"

namespace solvanta::test {
namespace {

// One way to be turned away: which request is refused, the status and error code it gets, and the
// "result" that its body claims.
struct Verdict {
    const char* name;
    const char* path;
    int code;
    bool result = false;
};

class TurnedAway : public LevelFlowTest, public testing::WithParamInterface<Verdict> {};

TEST_P(TurnedAway, ThePlayerGetsBackToTheTitleAndCanPlayAgain) {
    const auto [name, path, code, result] = GetParam();
    Arrive(QuietLevel);
    // Scripted before the popup opens, so that the first request to this path meets it. The code
    // serves as both status and error: UnauthorisedStart gets 401 with
    // {"result":true,"error":401}.
    Network().Script(
        {.match = path, .status = code, .body = fmt::format(R"({{"result":{},"error":{}}})", result, code)});

    OpenStartPopup();
    Drive("tap LevelStartPopup/Play");
    // A refused start strikes as soon as Play is tapped. A refused end needs a level that is
    // running and then cleared.
    if (path == std::string_view("/game/end")) {
        AwaitBoard();
        Level().ClickTempClear();
    }
    // Only a reply with a false result shows the popup that has to be confirmed; with a true one
    // the game goes to the title by itself.
    if (!result) Drive("expect ErrorPopup \n wait 3 \n tap ErrorPopup/Ok");
    Drive("expect-scene _1_Login");
    AwaitPopupsClosed();

    // A full round of login, level and win shows that nothing of the refused request is left to
    // block or falsify later play.
    drive::LogIn(Driver());
    drive::AwaitQuietLobby(Driver());
    Play();
    Win();
    LeaveClearPopup();
    ExpectServerAgrees();
}

INSTANTIATE_TEST_SUITE_P(, TurnedAway,
                         testing::Values(Verdict{"HopelessStart", "/game/start", 444},
                                         Verdict{"UnauthorisedStart", "/game/start", 401, true},
                                         Verdict{"HopelessEnd", "/game/end", 444},
                                         Verdict{"UnauthorisedEnd", "/game/end", 401}),
                         [](const auto& verdict) { return verdict.param.name; });

}  // namespace
}  // namespace solvanta::test
