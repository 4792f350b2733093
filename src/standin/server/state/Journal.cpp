/*
 * Stores the reply to each recorded request under its account, device and message number, so that
 * a repeat can be answered from the table. A lookup has to come before the request is applied, and
 * recording after, once the reply exists.
 */
#include "standin/server/state/Journal.h"

#include "standin/server/state/Database.h"

namespace solvanta::standin {
namespace {

using platform::Json;

// Leaves out what the game changes in a request while it waits to be sent again.
std::string Essence(Json request) {
    // The request is taken by value, so the caller's own keeps these fields.
    request.Remove("isFromFailedCache");
    request.Remove("ca_uid");
    return request.Dump();
}

}  // namespace

void Journal::CreateTables(Database& database) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS journal (account TEXT, device TEXT, number INTEGER, request TEXT, reply "
        "TEXT, "
        "PRIMARY KEY (account, device, number))");
}

std::optional<Json> Journal::FindReply(const Json& request) {
    // The number alone is not enough, since another run may use it for a different request; the
    // text must match too.
    const auto reply = database.First(
        "SELECT reply FROM journal WHERE account = ? AND device = ? AND number = ? AND request = ?",
        {account, device, request["messageIdx"].AsInt64(), Essence(request)});
    return reply ? Json::Parse(*reply) : std::nullopt;
}

void Journal::Record(const Json& request, const Json& reply) {
    const int64_t number = request["messageIdx"].AsInt64();
    // With 1 to 5 stored, a new request 1 clears all five, which also frees its key for the insert
    // below.
    database.Run("DELETE FROM journal WHERE account = ? AND device = ? AND number >= ?",
                 {account, device, number});
    database.Run("INSERT INTO journal VALUES (?, ?, ?, ?, ?)",
                 {account, device, number, Essence(request), reply.Dump()});
}

}  // namespace solvanta::standin
