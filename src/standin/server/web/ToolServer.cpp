// The maker's tool server, which only the developer components talk to.
#include "platform/Url.h"
#include "standin/server/Backend.h"
#include "standin/server/Router.h"

namespace solvanta::standin {
namespace {

using platform::Json;

platform::HttpResponse ReceiveScreenshot(const Request& request) {
    // A JPEG starts with FF D8 FF, and the blank line before it ends the headers of its form part.
    constexpr std::string_view JpegAfterHeaders = "\r\n\r\n\xff\xd8\xff";
    const std::string& form = request.http.body;
    // Without the field the inner search gives npos, and a search from there finds nothing, so
    // both cases are refused here.
    if (form.find(JpegAfterHeaders, form.find("name=\"screenshot\"")) == form.npos)
        throw Refusal(Status::BadRequest, "NoScreenshot");
    return JsonReply(Json::Object({{"success", true}}));
}

// Of all that the command's wording could ask for, only a level by its number is served.
platform::HttpResponse SelectLevel(const Request& request, const Tables& tables) {
    Json command;
    for (const auto& [name, value] : platform::DecodeForm(request.http.body)) {
        // If the field comes twice, the last one counts. Missing or unreadable, it leaves an empty
        // value that fails the test below.
        if (name == "commands") command = Json::Parse(value).value_or(Json());
    }
    const Json& query = command["params"];
    if (command["cmd"] != "get_data" || query["op"] != "select" || query["from"] != "spec_game")
        throw Refusal(Status::BadRequest, "BadCommand");

    const Json& level = FindRow(tables.levels, "gid", query["where"]["gid"]);
    if (level.IsNull()) throw Refusal(Status::NotFound, "NotFound");
    // The reply is a list with a single result, which carries the id of the command back to the
    // caller.
    return JsonReply(Json::Array({Json::Object({{"id", command["id"]}, {"result", level}})}));
}

}  // namespace

void AddToolServer(Router& router, Backend& backend) {
    router.Add("POST", "/thornwick/ad__min/level_screenshot_upload.php", ReceiveScreenshot);
    router.Add("POST", "/tressmoorlife/api.php",
               [&backend](const Request& request) { return SelectLevel(request, backend.tables); });
}

}  // namespace solvanta::standin
