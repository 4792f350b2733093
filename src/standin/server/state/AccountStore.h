// The stored accounts, and which devices and social users they belong to.
#pragma once

#include <optional>
#include <string_view>

#include "standin/server/state/Account.h"

namespace solvanta::standin {

class Database;

class AccountStore {
public:
    explicit AccountStore(Database& database) : database(database) {}
    void CreateTables();

    // Stores the account under a new id.
    Account Create(Account account);
    void Save(const Account& account);

    std::optional<Account> Find(std::string_view id);
    std::optional<Account> Latest();

    // The account that a device has by itself. A new device is given `fresh`, or one preset for it.
    Account OfDevice(std::string_view device, const Account& fresh);

    // The account of a social user, which that device may use from now on. A new user takes over the
    // device's own account, unless another user already has.
    Account OfSocialUser(std::string_view user, std::string_view device, const Account& fresh);

    bool MayUse(std::string_view device, std::string_view id);

private:
    Database& database;
};

}  // namespace solvanta::standin
