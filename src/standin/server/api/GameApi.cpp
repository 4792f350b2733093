// What all messages of the game API share: the envelope, whose account it is, and applying each only once.
#include <algorithm>
#include <cctype>

#include "standin/server/Router.h"
#include "standin/server/api/Call.h"
#include "standin/server/state/Journal.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr size_t MaxMessageBytes = 64 << 10;
constexpr size_t MaxIdLength = 128;

// A web page may post a form or plain text anywhere without asking first, but never JSON.
bool IsJson(const Request& request) {
    std::string type = request.Header("Content-Type");
    type = type.substr(0, type.find(';'));
    std::erase(type, ' ');
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return type == "application/json";
}

Json ReadEnvelope(const std::string& text) {
    if (text.size() > MaxMessageBytes) throw Refusal(Status::TooLarge, "TooLarge");
    Json body = Json::Parse(text).value_or(Json());
    const auto isId = [&](const char* key) {
        return body[key].IsString() && body[key].AsString().size() <= MaxIdLength;
    };
    if (!body["messageIdx"].IsInteger() || !body["isFromFailedCache"].IsBool() || !isId("ca_uid") ||
        !isId("device_id") || body["device_id"].AsString().empty() ||
        (!body["fb_uid"].IsNull() && !isId("fb_uid"))) {
        throw Refusal(Status::Hopeless, "BadEnvelope");
    }
    return body;
}

// A social user comes first, then the account that the request names, then the device's own.
Account Identify(Backend& backend, const Json& body) {
    const std::string& device = body["device_id"].AsString();
    const std::string& claimed = body["ca_uid"].AsString();
    const std::string& socialUser = body["fb_uid"].AsString();
    AccountStore& accounts = backend.accounts;
    // Refused, such a device would give up the progress that it alone still holds.
    if (!claimed.empty() && backend.store.HasLostAccounts() && !accounts.Find(claimed))
        throw Refusal(Status::AccountLost, "AccountLost");
    const Account fresh = Account::New(backend.tables, backend.clock.UnixSeconds());

    Account account = !socialUser.empty() ? accounts.OfSocialUser(socialUser, device, fresh)
                      : !claimed.empty()  ? accounts.Find(claimed).value_or(fresh)
                                          : accounts.OfDevice(device, fresh);
    if (!claimed.empty() && !accounts.MayUse(device, claimed))
        throw Refusal(Status::Unauthorized, "UnauthorizedError");

    // Until then the reply that carried the id may have been lost, and the device must be able to ask again.
    if (claimed == account.id) account.inUse = true;
    account.CatchUp(backend.tables);
    return account;
}

Json Serve(const Message& message, const Request& request, Backend& backend) {
    if (!IsJson(request)) throw Refusal(Status::UnsupportedType, "UnsupportedType");
    const Json body = ReadEnvelope(request.http.body);
    const bool mustSend = message.delivery == Message::MustSend;
    Account account = Identify(backend, body);
    Call call{.backend = backend,
              .tables = backend.tables,
              .body = body,
              .origin = request.origin,
              .account = account,
              .now = backend.clock.UnixSeconds(),
              .isReplay = mustSend && body["isFromFailedCache"].AsBool(),
              .reply = Json::Object({{"result", true}, {"messageIdx", body["messageIdx"]}, {"error", 0}})};

    Journal journal(backend.database, account.id, body["device_id"].AsString());
    if (call.isReplay && !(message.isSurelyNew && message.isSurelyNew(call))) {
        // A request that was declined had no effect, and the game has gone ahead without hearing so.
        if (auto earlier = journal.FindReply(body); earlier && (*earlier)["result"].AsBool()) return *earlier;
    }

    message.handle(call);
    backend.accounts.Save(account);
    if (mustSend) journal.Record(body, call.reply);
    return call.reply;
}

}  // namespace

void AddGameApi(Router& router, Backend& backend) {
    Journal::CreateTables(backend.database);
    backend.database.Run("CREATE TABLE IF NOT EXISTS receipts (token TEXT PRIMARY KEY, account TEXT)");

    for (auto list : {LoginMessages, LevelMessages, EpisodeMessages, ShopMessages, EventMessages}) {
        for (const Message& message : list()) {
            router.Add("POST", "/api" + message.path, [message, &backend](const Request& request) {
                return JsonReply(Serve(message, request, backend));
            });
        }
    }
}

}  // namespace solvanta::standin
