// The API that all of the maker's games share. This game asks it which other game to promote.
#include "platform/Url.h"
#include "standin/server/Backend.h"
#include "standin/server/Router.h"

namespace solvanta::standin {
namespace {

using platform::Json;

Json Answer(const Request& request, Json promotion) {
    const platform::FormFields fields = platform::DecodeForm(request.http.body);
    std::map<std::string, std::string> form(fields.begin(), fields.end());
    if (form["cmd"] != "get_xpm_info" || form["app_key"] != promotion["app_nick"].AsString()) {
        return Json::Object({{"success", false}});
    }
    for (const char* link : {"url", "banner_image", "icon_image"}) {
        promotion.Set(link, request.origin + promotion[link].AsString());
    }
    return Json::Object({{"success", true}, {"data", promotion}});
}

}  // namespace

void AddCommonApi(Router& router, Backend& backend) {
    router.Add("POST", "/common/api.php", [&backend](const Request& request) {
        return JsonReply(Answer(request, backend.tables.promotion));
    });
}

}  // namespace solvanta::standin
