// Accounts and tables in the form in which the game reads them, from a reply or from its shipped defaults.
#pragma once

#include <map>
#include <string>

#include "platform/Json.h"
#include "standin/server/Tables.h"
#include "standin/server/state/Account.h"

namespace solvanta::standin {

constexpr int EventCode(bool active) {
    return active ? 100 : 103;
}

// Special episodes are always open: the game itself hides them until the second career episode.
bool IsOpen(const Account& account, const Episode& episode);

platform::Json PlayerRecord(const Account& account, int64_t now);
platform::Json MissionRecord(const Account& account, int64_t now);
platform::Json EpisodesRecord(const Account& account, const Tables& tables, bool special);

platform::Json GameTablesRecord(const Tables& tables);
platform::Json LevelRecords(const Tables& tables, int first, int last);
platform::Json SlotOverrideRecords(const Tables& tables, int newerThan);
platform::Json PackageRecords(const platform::Json& rows);
platform::Json MissionStepRecord(const platform::Json& row);

// The cache files, by name, of a player who has never been online.
std::map<std::string, platform::Json> DefaultCacheFiles(const Tables& tables);

}  // namespace solvanta::standin
