// The maker's analytics endpoint. It keeps the latest events and does nothing with them.
#include "standin/server/Backend.h"
#include "standin/server/Router.h"

namespace solvanta::standin {
namespace {

using platform::Json;

constexpr int64_t EventsKept = 5000;
constexpr size_t MaxEventBytes = 16 << 10;

platform::HttpResponse Receive(const Request& request, Backend& backend) {
    if (!IsSameKey(request.Header("x-api-key"), backend.keys.analyticsApiKey))
        throw Refusal(Status::Forbidden, "BadApiKey");
    // The limit itself still passes: 16 << 10 is 16384 bytes, and 16385 are refused before any
    // parsing.
    if (request.http.body.size() > MaxEventBytes) throw Refusal(Status::TooLarge, "TooLarge");
    const Json event = Json::Parse(request.http.body).value_or(Json());
    if (event["ev_name"].AsString().empty()) throw Refusal(Status::BadRequest, "BadEvent");

    backend.database.Run("INSERT INTO analytics (body) VALUES (?)", {request.http.body});
    // The number is the row's id, so last_insert_rowid() gives the number of the event just
    // stored, and the insert must come first. After event 5001 the rows up to 1 go, which leaves
    // 5000.
    backend.database.Run("DELETE FROM analytics WHERE number <= last_insert_rowid() - ?", {EventsKept});
    return JsonReply(Json::Object({{"status", "ok"}, {"error", ""}}));
}

}  // namespace

void AddAnalytics(Router& router, Backend& backend) {
    // Made before the route is added, so the first event finds its table; events already stored
    // stay.
    backend.database.Run("CREATE TABLE IF NOT EXISTS analytics (number INTEGER PRIMARY KEY, body TEXT)");
    router.Add("PUT", "/analytics/events",
               [&backend](const Request& request) { return Receive(request, backend); });
}

std::vector<Json> ReceivedAnalyticsEvents(Database& database) {
    std::vector<Json> events;
    for (const std::string& body : database.Run("SELECT body FROM analytics ORDER BY number")) {
        // Receive stores only bodies that parsed, so value() has something to give.
        events.push_back(Json::Parse(body).value());
    }
    return events;
}

}  // namespace solvanta::standin
