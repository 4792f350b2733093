/*
 * Keeps each account as one row of JSON text, with separate tables linking devices and social
 * users to account ids. A device has at most one account of its own, and is let into others
 * through the guests table; the permission check accepts either link. The methods open no
 * transaction themselves, so a caller that needs several of their statements to hold together must
 * open one.
 */
#include "standin/server/state/AccountStore.h"

#include "platform/RecordJson.h"
#include "platform/Signature.h"
#include "standin/server/state/Database.h"

namespace solvanta::standin {
namespace {

constexpr size_t IdBytes = 8;

// An absent row gives nothing, but an unreadable one throws, so that damage is not taken for a new
// player.
std::optional<Account> Read(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto account = platform::FromJsonText<Account>(*text);
    if (!account) throw DatabaseError("A stored account is unreadable");
    return account;
}

}  // namespace

void AccountStore::CreateTables() {
    database.Run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, state TEXT)");
    database.Run("CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, account TEXT)");
    database.Run("CREATE TABLE IF NOT EXISTS social_users (user TEXT PRIMARY KEY, account TEXT)");
    database.Run(
        "CREATE TABLE IF NOT EXISTS guests (device TEXT, account TEXT, PRIMARY KEY (device, account))");
}

Account AccountStore::Create(Account account) {
    // Any id the caller had set is overwritten.
    account.id = platform::RandomToken(IdBytes);
    Save(account);
    return account;
}

// Replacing a row gives it the highest row id, which is how Latest finds it.
void AccountStore::Save(const Account& account) {
    database.Run("REPLACE INTO accounts VALUES (?, ?)", {account.id, platform::ToJsonText(account)});
}

std::optional<Account> AccountStore::Find(std::string_view id) {
    return Read(database.First("SELECT state FROM accounts WHERE id = ?", {id}));
}

std::optional<Account> AccountStore::Latest() {
    return Read(database.First("SELECT state FROM accounts ORDER BY rowid DESC LIMIT 1"));
}

Account AccountStore::OfDevice(std::string_view device, const Account& fresh) {
    if (auto id = database.First("SELECT account FROM devices WHERE device = ?", {device}))
        return Find(*id).value();

    // An account that no device or guest row names is taken as preset, and `fresh` then goes
    // unused. Accounts made for social users get a guest row, which keeps them out of this search.
    auto account =
        Read(database.First("SELECT state FROM accounts WHERE id NOT IN (SELECT account FROM devices UNION "
                            "SELECT account FROM guests)"));
    if (!account) account = Create(fresh);
    database.Run("INSERT INTO devices VALUES (?, ?)", {device, account->id});
    return *account;
}

Account AccountStore::OfSocialUser(std::string_view user, std::string_view device, const Account& fresh) {
    auto id = database.First("SELECT account FROM social_users WHERE user = ?", {user});
    if (!id) {
        id = OfDevice(device, fresh).id;
        // If device D owns A and user U has taken A, a second user V on D gets a new account B.
        // D's own account remains A.
        if (database.First("SELECT user FROM social_users WHERE account = ?", {*id})) id = Create(fresh).id;
        database.Run("INSERT INTO social_users VALUES (?, ?)", {user, *id});
    }
    // Runs for known users too, which is how a further device gains access; signing in again on
    // the same device changes nothing.
    database.Run("INSERT OR IGNORE INTO guests VALUES (?, ?)", {device, *id});
    return Find(*id).value();
}

bool AccountStore::MayUse(std::string_view device, std::string_view id) {
    return database
        .First(
            "SELECT 1 FROM (SELECT * FROM devices UNION ALL SELECT * FROM guests) WHERE device = ? AND "
            "account = ?",
            {device, id})
        .has_value();
}

}  // namespace solvanta::standin
