// Start-up: the version check, the device's account and the login.
#include "standin/server/api/Call.h"
#include "standin/server/api/Events.h"
#include "standin/server/api/Records.h"

namespace solvanta::standin {
namespace {

using platform::Json;

void CheckVersion(Call& call) {
    // A copy, so that the link for this request's origin does not end up in the shared table.
    Json version = call.tables.version;
    version.Set("link", call.origin + "/web/store.html");
    call.Answer(version);
}

void AuthorizeDevice(Call& call) {
    // Identify sets inUse once the device names this account itself, so until then the account is
    // still reported as new.
    call.Answer(Json::Object({{"is_new", !call.account.inUse}, {"ca_uid", call.account.id}}));
}

void Login(Call& call) {
    // Counted before PlayerRecord runs, which takes a count of 1 for the first login.
    ++call.account.logins;
    // Has to come before the records below, which would otherwise describe the rounds that have
    // just run out.
    RenewEvents(call);

    Json player = PlayerRecord(call.account, call.now);
    player.Set("ev_saleInfo", SaleRecord(call));
    player.Set("ev_dailyADInfo", DailyAdsRecord(call));
    call.Answer(std::move(player));
    call.reply.Set("game_spec", GameTablesRecord(call.tables));
}

void FinishTutorial(Call& call) {
    std::erase(call.account.pendingTutorials, call.Int("tutorial_index"));
}

}  // namespace

std::vector<Message> LoginMessages() {
    return {
        {"/auth/version", Message::BestEffort, CheckVersion},
        {"/auth/device", Message::BestEffort, AuthorizeDevice},
        {"/auth/login", Message::BestEffort, Login},
        {"/logs/set_tutorial", Message::MustSend, FinishTutorial},
    };
}

}  // namespace solvanta::standin
