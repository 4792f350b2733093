// A run that ends without a save, right after a deed: the next start has the deed, offline as well, and once
// online the server has had it exactly once.

#include <gtest/gtest.h>

#include "standin/server/MemoryHttp.h"
#include "support/Folders.h"
#include "sweeps/Player.h"

namespace solvanta::test {
namespace {

using Fault = standin::MemoryHttp::Fault;

struct Deed {
    const char* name;
    void (Player::*act)();
    bool isOnline;
    std::optional<Fault> fault;  // For the requests of the deed.
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

class Crash : public testing::TestWithParam<Deed> {};

TEST_P(Crash, CostsNoDeedThatWasDone) {
    const Deed& deed = GetParam();
    const TempFolder folder;
    Player player(folder.Path(), 0);
    player.Start();
    player.BuildSlot();  // The tutorial lets nothing else be done first.
    player.WinLevel();
    player.App().SetNetwork(deed.isOnline);
    if (deed.fault) player.App().Network().Script(*deed.fault);
    (player.*deed.act)();
    const Holdings done = player.History().back();
    player.App().Kill();

    player.App().SetNetwork(false);
    player.Start();
    EXPECT_EQ(Holdings::InGame(), done) << "offline";
    player.App().Kill();

    player.App().SetNetwork(true);
    player.Start();
    player.AwaitDelivery();
    EXPECT_EQ(Holdings::OnServer(player.App().Server()), done);
    EXPECT_EQ(Holdings::InGame(), done);
}

const Fault ServerDown{.match = "/api/", .times = Fault::Always, .status = 503, .body = "busy"};

INSTANTIATE_TEST_SUITE_P(
    , Crash,
    testing::Values(Deed{"WinOffline", &Player::WinLevel, false},
                    Deed{"BuildOffline", &Player::BuildSlot, false},
                    Deed{"WinOnline", &Player::WinLevel, true}, Deed{"BuildOnline", &Player::BuildSlot, true},
                    Deed{"PayWhileTheServerIsDown", &Player::BuyPackage, true, ServerDown}),
    [](const testing::TestParamInfo<Deed>& test) { return test.param.name; });

}  // namespace
}  // namespace solvanta::test
