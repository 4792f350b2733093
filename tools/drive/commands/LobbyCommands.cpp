// The way to the lobby, and the account to arrive with.

#include "data/DataManager.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/lobby/Lobby.h"
#include "levelflow/life/LifeSystem.h"
#include "platform/Console.h"
#include "platform/RecordJson.h"
#include "standin/server/Server.h"

namespace solvanta::drive {
namespace {

using standin::Account;

// A Body is a plain function pointer and cannot capture which field to set, so the field is a
// template argument and each gets its own function. The value is at index 1, because in "account
// level 12" the word level is at index 0.
template <int Account::*Field>
void Preset(Driver& driver, const Arguments& arguments) {
    driver.App().Server().EditAccount([&](Account& account) { account.*Field = arguments.Integer(1); });
}

void PresetSlots(Driver& driver, const Arguments& arguments) {
    driver.App().Server().EditAccount([&](Account& account) {
        // Works on the current episode, so "account episode" has to come before "account slots" to
        // choose it. Slots are only filled, never cleared, and a count above their number fills
        // them all.
        std::vector<int>& slots = account.Progress(account.currentCareer).slots;
        std::fill_n(slots.begin(), std::min<size_t>(arguments.Integer(1), slots.size()), 1);
    });
}

void PresetItems(Driver& driver, const Arguments& arguments) {
    driver.App().Server().EditAccount([&](Account& account) {
        // Entries before FirstItem keep their values.
        std::fill(account.items.begin() + standin::Good::FirstItem, account.items.end(),
                  arguments.Integer(1));
    });
}

void PresetEpisode(Driver& driver, const Arguments& arguments) {
    driver.App().Server().EditAccount([code = arguments.Integer(1)](Account& account) {
        for (standin::EpisodeProgress& episode : account.episodes) {
            // Finishes the episodes with a lower code only. With CODE 3, episodes 1 and 2 are
            // played, cleared and built, while 3 keeps its progress and becomes the current one.
            if (episode.code >= code) continue;
            episode.prologuePlayed = episode.cleared = true;
            std::ranges::fill(episode.slots, 1);
        }
        account.currentCareer = account.lastCareer = code;
    });
}

// Runs no frame between the calls, so the lives go all at once, and a player with none is left as
// is.
void SpendLives(Driver&, const Arguments&) {
    while (LifeSystem::Instance()->CurrentLifeCount() > 0) LifeSystem::Instance()->UseLife();
}

// Lives are the device's own record; the server never hears of them.
void ExpectLives(Driver& driver, const Arguments& arguments) {
    const int wanted = arguments.Integer(0);
    const auto count = [] { return LifeSystem::Instance()->CurrentLifeCount(); };
    // The count must match exactly; more lives than wanted also keep it waiting. The message reads
    // the count again, so it gives the number held at the end.
    if (driver.TryWaitUntil([&] { return count() == wanted; }, Driver::Patience)) return;
    throw DriveError(fmt::format("the player holds {} lives, not {}", count(), wanted));
}

void Login(Driver& driver, const Arguments&) {
    LogIn(driver);
}

void Lobby(Driver& driver, const Arguments& arguments) {
    // A missing LEVEL is passed on as 0.
    EnterLobby(driver, arguments.Count() > 0 ? arguments.Integer(0) : 0);
}

void AwaitLobby(Driver& driver, const Arguments&) {
    AwaitQuietLobby(driver);
}

void PrintPlayer(Driver&, const Arguments&) {
    // The player's record forms the top level of the object, and the other three records are set
    // on it under their own keys.
    platform::Json player = platform::ToJson(DataManager::MyInfo());
    player.Set("lives", platform::ToJson(DataManager::UserInfo().lifeData));
    player.Set("career", platform::ToJson(DataManager::EpisodeProgress()));
    player.Set("special", platform::ToJson(DataManager::SpecialEpisodeProgress()));
    Console::Print("{}\n", player.Dump());
}

// Commands that edit the account carry this, because with Needs::Game the first of them would
// launch the game before its edit was made. The others act on the running game and keep the
// default.
constexpr auto Nothing = Command::Needs::Nothing;

const Command lobbyCommands[] = {
    {"account level NUMBER", "sets the account's level on the server, for the next login",
     Preset<&Account::level>, Nothing},
    {"account coins COUNT", "the same for its coins", Preset<&Account::coins>, Nothing},
    {"account jewels COUNT", "the same for its jewels", Preset<&Account::jewels>, Nothing},
    {"account piggy JEWELS", "the same for the jewels in its piggy bank", Preset<&Account::piggyJewels>,
     Nothing},
    {"account items COUNT", "the same for each of its items and boosters", PresetItems, Nothing},
    {"account episode CODE", "finishes the story up to that episode", PresetEpisode, Nothing},
    {"account slots COUNT", "builds the first slots of its current episode", PresetSlots, Nothing},
    {"login", "goes through the consent form and the title screen", Login},
    {"lobby [LEVEL]", "logs in past the prologue and the tutorial, then does await-lobby", Lobby},
    {"await-lobby", "closes what the lobby opens, until its buttons take taps", AwaitLobby},
    {"spend-lives", "uses up the player's lives", SpendLives},
    {"expect-lives COUNT", "waits until the player holds that many lives", ExpectLives},
    {"print player", "prints the player's record, lives and episodes as JSON", PrintPlayer},
};

}  // namespace
}  // namespace solvanta::drive
