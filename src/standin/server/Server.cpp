/*
 * Runs each request as one database transaction under one mutex, so requests are handled one at a
 * time and a failed one leaves no change in the database. The constructor opens the database,
 * loads the tables and keys and registers the routes; Handle then sends requests through the
 * router. The calls for tests and tools take the same mutex where they touch accounts, tables or
 * events.
 */
#include "standin/server/Server.h"

#include <fmt/format.h>

#include "platform/Console.h"
#include "platform/Settings.h"
#include "standin/server/Backend.h"

namespace solvanta::standin {
namespace {

// For the server's owner.
void Tell(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Console::PrintError("Stand-in server: {}.\n", note);
}

}  // namespace

// The braces initialise in the order written, so the check for the keys folder runs before
// LoadOrCreate makes that folder. The other way round, it would find the folder even on a first
// start.
Server::Server(const platform::Clock& clock, const platform::Path& dataFolder,
               const platform::Path& shareFolder)
    : backend(new Backend{
          .clock = clock,
          .content = shareFolder / "content",
          .tables = Tables::Load(shareFolder / "content"),
          .store = KeptDatabase(dataFolder / "server.sqlite", std::filesystem::exists(dataFolder / "keys")),
          .keys = Keys::LoadOrCreate(dataFolder)}) {
    Tell(backend->store.TakeNotes());
    Database::Transaction transaction(backend->database);
    backend->accounts.CreateTables();
    // The router takes the first route that fits, so this order decides where paths overlap.
    for (auto add : {AddGameApi, AddStaticFiles, AddCommonApi, AddAnalytics, AddAdServer, AddToolServer})
        add(router, *backend);
    transaction.Commit();
}

// A clean exit takes the copy again, so that a database damaged later costs nothing that was answered.
Server::~Server() {
    const std::lock_guard lock(mutex);
    backend->store.Finish();
    Tell(backend->store.TakeNotes());
}

platform::HttpResponse Server::Handle(const platform::HttpRequest& request) {
    if (request.body.size() > MaxBodyBytes) return ErrorReply(Status::TooLarge, "TooLarge");
    try {
        // Declared before the transaction and so released after it: a rollback is over before the
        // next request starts. The mutex is not recursive, so a handler must not call a method of
        // this class that locks it.
        const std::lock_guard lock(mutex);
        Database::Transaction transaction(backend->database);
        platform::HttpResponse response = router.Dispatch(request);
        // An error reply that a handler returns undoes its changes, just as a thrown Refusal does.
        if (response.Succeeded()) {
            transaction.Commit();
            backend->store.Changed();
        }
        return response;
    } catch (const Refusal& refusal) {
        // Must precede the general catch, as Refusal is an exception too. A refusal with 403 keeps
        // that HTTP status, but its JSON body carries 444 and a false result.
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        Console::PrintError("Stand-in server: {}\n", error.what());
        return ErrorReply(Status::Unavailable, "Unavailable");
    }
}

void Server::SettleCopy() {
    backend->store.Settle();
}

const Keys& Server::GetKeys() const {
    return backend->keys;
}

std::map<std::string, std::string> Server::SettingsFor(std::string_view address) const {
    const std::string root(address);
    return {
        {"server_url", root},
        {"content_url", root + "/cdn"},
        {"analytics_url", root + "/analytics/events"},
        {"analytics_api_key", backend->keys.analyticsApiKey},
        {"common_api_url", root + "/common/api.php"},
        {"privacy_url", root + "/web/privacy.html"},
        {"terms_url", root + "/web/terms.html"},
        {"faq_url", root + "/web/faq.html"},
        {"store_page_url", root + "/web/store.html"},
        {"tool_server_url", root},
        {"cross_promotion_live_url", root + "/v1"},
        {"cross_promotion_dev_url", root + "/test/v1"},
        {"cross_promotion_sample_key", backend->keys.crossPromotionKey},
    };
}

void Server::Configure(platform::Settings& settings, std::string_view address) const {
    for (const auto& [key, value] : SettingsFor(address)) settings.SetIfAbsent(key, value);
}

Account Server::GetAccount(std::string_view id) {
    const std::lock_guard lock(mutex);
    auto account = id.empty() ? backend->accounts.Latest() : backend->accounts.Find(id);
    if (!account) throw std::runtime_error("The server has no such account");
    return *account;
}

void Server::EditAccount(const std::function<void(Account&)>& edit, std::string_view id) {
    const std::lock_guard lock(mutex);
    Database::Transaction transaction(backend->database);
    auto account = id.empty() ? backend->accounts.Latest() : backend->accounts.Find(id);
    // Only an empty id may lead to a new account; an unknown one is an error.
    if (!account && !id.empty()) throw std::runtime_error("The server has no such account");
    if (!account)
        account = backend->accounts.Create(Account::New(backend->tables, backend->clock.UnixSeconds()));
    edit(*account);
    backend->accounts.Save(*account);
    transaction.Commit();
    backend->store.Changed();
}

void Server::SetOption(Option option, int value) {
    // EditTables takes the lock, so it must not be taken here as well.
    EditTables([&](Tables& tables) { tables.SetOption(option, value); });
}

void Server::EditTables(const std::function<void(Tables&)>& edit) {
    const std::lock_guard lock(mutex);
    edit(backend->tables);
}

std::vector<platform::Json> Server::AnalyticsEvents() {
    const std::lock_guard lock(mutex);
    return ReceivedAnalyticsEvents(backend->database);
}

}  // namespace solvanta::standin
