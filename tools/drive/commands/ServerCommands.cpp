// What the settings and the server say, for scripts that try the ways a start can go wrong.

#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "platform/Json.h"
#include "platform/Launcher.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"

namespace solvanta::drive {
namespace {

// Both words are stored as they are written; nothing here checks that the key exists or that the
// value suits it.
void SetSetting(Driver& driver, const Arguments& arguments) {
    driver.App().Configuration().Set(arguments.Word(0), arguments.Word(1));
}

// "release 120 forced" sets version to 120 and force_update to 1.
void ReleaseVersion(Driver& driver, const Arguments& arguments) {
    const int version = arguments.Integer(0);
    const bool isForced = arguments.Count() > 1 && arguments.Word(1) == "forced";
    // A misspelt second word stops the script here, before the tables are touched, and is not
    // taken for an unforced release.
    if (arguments.Count() > 1 && !isForced)
        throw DriveError("a release is forced or not, not " + arguments.Word(1));
    driver.App().Server().EditTables([&](standin::Tables& tables) {
        tables.version.Set("version", version);
        // Written in both cases, so a plain release also takes back a forced one from before.
        tables.version.Set("force_update", isForced ? 1 : 0);
    });
}

// The body is an error body, as the server sends one; it counts as a failure unless it says otherwise.
void AnswerInstead(Driver& driver, const Arguments& arguments) {
    // The fifth word is optional: without it, result is false.
    const bool result = arguments.Count() > 4 && arguments.Word(4) == "ok";
    if (arguments.Count() > 4 && !result)
        throw DriveError("an error body is ok or not, not " + arguments.Word(4));
    // "answer PATH 200 7 NAME ok" gives a body with result true, error 7 and error_name NAME. The
    // HTTP status is no part of it and is scripted separately below, so a request can succeed as
    // HTTP and still carry an error.
    const platform::Json body = platform::Json::Object(
        {{"result", result}, {"error", arguments.Integer(2)}, {"error_name", arguments.Word(3)}});
    driver.App().Network().Script(
        {.match = arguments.Word(0), .status = arguments.Integer(1), .body = body.Dump()});
}

void ExpectPageOpened(Driver&, const Arguments& arguments) {
    // The cast is to a reference, so it throws std::bad_cast if the registered launcher is not the
    // recording one.
    const auto& opened = dynamic_cast<platform::RecordingLauncher&>(Service<platform::Launcher>()).opened;
    // Has to come before the next check, because back() on an empty list is undefined.
    if (opened.empty()) throw DriveError("nothing was opened");
    if (!opened.back().ends_with(arguments.Word(0)))
        throw DriveError("the last page opened was " + opened.back());
}

// A short name for the entries below that prepare settings or server tables, which a start reads.
constexpr auto BeforeLaunch = Command::Needs::Nothing;

const Command serverCommands[] = {
    {"setting KEY VALUE", "sets a setting, as the settings file would, for the runs to come", SetSetting,
     BeforeLaunch},
    {"release VERSION [forced]", "has the server announce a newer build of the game", ReleaseVersion,
     BeforeLaunch},
    {"answer PATH STATUS ERROR NAME [ok]",
     "has the next request to that path answered with that error, in the server's place; ok: its body also "
     "says that the request succeeded",
     AnswerInstead},
    {"expect-opened END", "expects the last page the game opened to end so", ExpectPageOpened},
};

}  // namespace
}  // namespace solvanta::drive
