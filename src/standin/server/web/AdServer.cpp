// The cross-promotion SDK's server. The ads of a format take turns; reports are checked and dropped.
#include "platform/Url.h"
#include "standin/server/Backend.h"
#include "standin/server/Router.h"

namespace solvanta::standin {
namespace {

using platform::Json;

class AdServer {
public:
    AdServer(Backend& backend, std::string base) : backend(backend), base(std::move(base)) {}

    platform::HttpResponse Session(const Request& request) const {
        CheckSender(QueryOf(request));
        return JsonReply(Json::Object({{"data", Table()["ratios"]}}));
    }

    // Answers with one entry for each known format asked for. A format with no ads gets an empty
    // object, while one that was not asked for has no entry.
    platform::HttpResponse Ads(const Request& request) {
        const Json query = QueryOf(request);
        CheckSender(query);
        // Commas at both ends let a format match only as a whole item: "banner,reward" becomes
        // ",banner,reward,", which holds ",reward,", while ",rewarded," does not.
        const std::string wanted = "," + query["ad_type"].AsString() + ",";
        Json data = Json::Object();
        for (const std::string format : {"banner", "interstitial", "reward"}) {
            if (wanted.find("," + format + ",") != wanted.npos)
                data.Set(format, NextAd(format, request.origin));
        }
        return JsonReply(Json::Object({{"data", data}}));
    }

    platform::HttpResponse Report(const Request& request) const {
        const Json report = Json::Parse(request.http.body).value_or(Json());
        CheckSender(report);
        if (report["ad_id"].AsString().empty()) throw Refusal(Status::BadRequest, "NoAd");
        return Accepted();
    }

    static platform::HttpResponse Accepted() { return JsonReply(Json::Object({{"status", "ok"}})); }

private:
    static Json QueryOf(const Request& request) {
        Json query = Json::Object();
        for (const auto& [name, value] : platform::DecodeForm(request.query)) query.Set(name, value);
        return query;
    }

    const Json& Table() const { return backend.tables.crossPromotion; }

    void CheckSender(const Json& fields) const {
        if (!IsSameKey(fields["key"].AsString(), backend.keys.crossPromotionKey))
            throw Refusal(Status::Forbidden, "BadSdkKey");
        if (fields["user_id"].AsString().empty()) throw Refusal(Status::BadRequest, "NoUser");
    }

    // Picks the next ad of the format and fills in what depends on the request. The list is a
    // copy, so erasing the other formats leaves the table whole.
    Json NextAd(const std::string& format, const std::string& origin) {
        std::vector<Json> ads = Table()["ads"].Items();
        std::erase_if(ads, [&](const Json& ad) { return ad["placement_type"].AsString() != format; });
        if (ads.empty()) return Json::Object();

        // The count goes up after it is read: with three ads the picks are 0, 1, 2, then 0 again.
        // The empty case has to be gone by here, since a remainder by zero is undefined.
        Json ad = ads[turns[format]++ % ads.size()];
        ad.Set("destination_app_name", Table()["destination_app_name"]);
        ad.Set("landing_type", "web");
        ad.Set("landing_destination", origin + Table()["landing_destination"].AsString());
        // The base keeps the postback on the version that served the ad: ad 7 from "/test/v1"
        // reports to "/test/v1/postback/7".
        ad.Set("impression_postback", origin + base + "/postback/" + std::to_string(ad["ad_id"].AsInt()));
        ad.Set("resource_url", origin + ad["resource_url"].AsString());
        return ad;
    }

    Backend& backend;
    std::string base;
    std::map<std::string, size_t> turns;
};

}  // namespace

void AddAdServer(Router& router, Backend& backend) {
    for (const std::string base : {"/v1", "/test/v1"}) {
        // Each base has a server and so turns of its own. The bound handlers share its ownership
        // and keep it alive after the loop.
        const auto server = std::make_shared<AdServer>(backend, base);
        router.Add("GET", base + "/session", std::bind_front(&AdServer::Session, server));
        router.Add("GET", base + "/request", std::bind_front(&AdServer::Ads, server));
        // The address made in NextAd holds an ad's id but no key and no user, so this route
        // answers without CheckSender.
        router.Add("PUT", base + "/postback/", [](const Request&) { return AdServer::Accepted(); });
        for (const char* report : {"/loaded", "/impression", "/skip", "/finish", "/click"}) {
            router.Add("PUT", base + report, std::bind_front(&AdServer::Report, server));
        }
    }
}

}  // namespace solvanta::standin
