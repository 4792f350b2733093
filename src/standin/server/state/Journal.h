// The must-send requests that a device has had applied, so that one sent again is not applied twice.
#pragma once

#include <optional>
#include <string>

#include "platform/Json.h"

namespace solvanta::standin {

class Database;

class Journal {
public:
    Journal(Database& database, std::string account, std::string device)
        : database(database), account(std::move(account)), device(std::move(device)) {}
    static void CreateTables(Database& database);

    // The reply that this very request got before.
    std::optional<platform::Json> FindReply(const platform::Json& request);

    // A game numbers its requests anew in every run, so this also forgets those at or above its number.
    void Record(const platform::Json& request, const platform::Json& reply);

private:
    Database& database;
    std::string account;
    std::string device;
};

}  // namespace solvanta::standin
