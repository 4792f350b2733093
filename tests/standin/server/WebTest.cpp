/*
 * Checks the server's web side: static files and the content tree, the links it hands out, the
 * promotion ads and analytics, and which hosts and content types it accepts. Requests go to the
 * server object through Handle or the fixture's helpers, and the tests judge the status or body
 * that comes back. Where SettingsFor(Origin) supplies the address, a test also ties the handed-out
 * link to the route behind it. The last tests turn to the disk, where Restart has to put right
 * what was changed in the folder.
 */
#include "platform/Url.h"
#include "standin/server/ServerFixture.h"
#include "support/Memory.h"

namespace solvanta::standin {
namespace {

using ServerWeb = ServerFixture;

TEST_F(ServerWeb, NoPathLeadsOutOfAServedFolder) {
    // Shows that the folder is served and that a query does not disturb the lookup; without it the
    // 404s below would prove little.
    ASSERT_EQ(Get("/web/style.css?v=2").status, 200);
    // Goes in whole after "/web/", because a std::filesystem join drops the left side when the
    // right one is absolute.
    const std::string levels = (test::ShareFolder() / "content/levels.json").string();
    // Dots and slash also come percent-encoded, which a check made before decoding would miss. The
    // 5000 letters exceed the name length that common file systems allow, and that error too must
    // end as a 404.
    for (const std::string& path :
         std::vector<std::string>{"/web/../levels.json", "/web/%2e%2e/levels.json", "/web/..%2Flevels.json",
                                  "/web/" + levels, "/web/style.css%00.png", "/web/", "/cdn/../levels.json",
                                  "/levels.json", "/cdn/" + std::string(5000, 'a')}) {
        const platform::HttpResponse response = Get(Origin + path);
        EXPECT_EQ(response.status, 404) << path;
        EXPECT_FALSE(response.body.empty());
    }
}

TEST_F(ServerWeb, TheContentHostServesItsWholeTree) {
    const platform::Files files({});
    const platform::Path root = test::ShareFolder() / "content/cdn";
    const std::vector<platform::Path> tree = files.ListFilesBelow(root);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(tree.empty());
    for (const platform::Path& file : tree) {
        const std::string below = file.lexically_relative(root).string();
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not two whole files.
        EXPECT_TRUE(Get(server->SettingsFor(Origin)["content_url"] + "/" + below).body == files.Read(file))
            << below;
    }
}

TEST_F(ServerWeb, EveryLinkThatIsHandedOutLeadsSomewhere) {
    auto settings = server->SettingsFor(Origin);
    const auto ask = [&](const char* command) {
        const auto request =
            platform::FormPost(settings["common_api_url"], {{"app_key", "zq"}, {"cmd", command}});
        return Json::Parse(server->Handle(request).body).value();
    };
    EXPECT_FALSE(ask("other")["success"].AsBool(true));
    const Json promotion = ask("get_xpm_info")["data"];
    // The arguments true and -1 differ from the values expected, so a missing field cannot pass as
    // the right answer.
    EXPECT_EQ(promotion["show_fail_lobby_on"].AsInt(-1), 0);

    // The promotion url is extended with "&", which presumes that it already carries a query.
    for (const std::string& page :
         {settings["privacy_url"], settings["terms_url"], settings["faq_url"], settings["store_page_url"],
          promotion["url"].AsString() + "&adgroup=ZQ", Call("/auth/version")["data"]["link"].AsString()}) {
        EXPECT_TRUE(Get(page).body.starts_with("<!doctype html>")) << page;
    }
    const Json sale = Login()["ev_saleInfo"];
    for (const Json& picture : {promotion["banner_image"], promotion["icon_image"], sale["title_url"],
                                sale["bg_url"], sale["icon_url"], sale["illust_url"], sale["tag_url"]}) {
        EXPECT_TRUE(picture.AsString().starts_with(Origin));
        // These are the first four bytes of the PNG signature. The hex escape ends before the P,
        // which is no hex digit.
        EXPECT_TRUE(Get(picture.AsString()).body.starts_with("\x89PNG")) << picture.AsString();
    }
}

TEST_F(ServerWeb, ThePromotionAdServersAnswerTheirKeyAndNeverGiveTwoFormatsOneAdId) {
    auto settings = server->SettingsFor(Origin);
    const std::string key = settings["cross_promotion_sample_key"];
    for (const std::string& base :
         {settings["cross_promotion_live_url"], settings["cross_promotion_dev_url"]}) {
        SCOPED_TRACE(base);
        const auto get = [&](const std::string& path, platform::FormFields query) {
            return Get(base + path + "?" + platform::EncodeForm(query));
        };
        const auto put = [&](const std::string& path, const Json& body) {
            return server->Handle({"PUT", base + path, {{"Content-Type", "application/json"}}, body.Dump()})
                .status;
        };
        const Json session = Json::Parse(get("/session", {{"key", key}, {"user_id", "u"}}).body).value();
        EXPECT_TRUE(session["data"].Has("reward_placement_ratio"));
        EXPECT_EQ(get("/session", {{"key", key + "x"}, {"user_id", "u"}}).status, 403);
        // The key is right here, so the 400 is for the empty user alone.
        EXPECT_EQ(get("/request", {{"key", key}, {"user_id", ""}, {"ad_type", "banner"}}).status, 400);

        // Made anew for each base address, so the live and dev servers may use the same ids.
        std::map<int, std::string> formatOfId;
        for (int turn = 0; turn < 3; ++turn) {
            for (const std::string format : {"banner", "interstitial", "reward"}) {
                const Json ad =
                    Json::Parse(get("/request", {{"key", key}, {"user_id", "u"}, {"ad_type", format}}).body)
                        .value()["data"][format];
                EXPECT_EQ(ad["placement_type"].AsString(), format);
                EXPECT_TRUE(ad["resource_url"].AsString().starts_with(Origin));
                // emplace leaves an existing entry alone and returns it, so the comparison is with
                // the format that first had this id. If 101 came first for a banner and later for
                // a reward, "banner" would meet "reward" and fail; 101 for a second banner passes.
                EXPECT_EQ(formatOfId.emplace(ad["ad_id"].AsInt(), format).first->second, format) << ad.Dump();
                // The postback is a full address and put adds the base itself, so the base is cut
                // off first. The body is empty: whatever the server needs must be in the address,
                // and the added slash must not matter.
                EXPECT_EQ(put(ad["impression_postback"].AsString().substr(base.size()) + "/", Json::Object()),
                          200);
            }
        }
        EXPECT_EQ(put("/impression", Json::Object({{"key", key}, {"user_id", "u"}, {"ad_id", "101"}})), 200);
        EXPECT_EQ(put("/impression", Json::Object({{"key", key}, {"user_id", "u"}})), 400);
        EXPECT_EQ(put("/click", Json::Object({{"key", ""}, {"user_id", "u"}, {"ad_id", "101"}})), 403);
    }
}

TEST_F(ServerWeb, AnalyticsNeedTheKeyWhichOutlastsARestart) {
    auto settings = server->SettingsFor(Origin);
    const auto put = [&](const std::string& key, const char* body) {
        return server->Handle({"PUT", settings["analytics_url"], {{"X-API-Key", key}}, body}).status;
    };
    const std::string key = settings["analytics_api_key"];
    EXPECT_EQ(put(key, R"({"ev_name":"first"})"), 200);
    EXPECT_EQ(put("", R"({"ev_name":"stranger"})"), 403);
    // As long as the real key, so that a check of the length alone would not refuse it.
    EXPECT_EQ(put(std::string(key.size(), 'x'), R"({"ev_name":"stranger"})"), 403);
    EXPECT_EQ(put(key, "{"), 400);
    Restart();
    EXPECT_EQ(put(key, R"({"ev_name":"second"})"), 200);

    const std::vector<Json> events = server->AnalyticsEvents();
    // Only the two puts answered with 200 may be stored, one from before the restart and one from
    // after it. The assertion also guards the index below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["ev_name"].AsString(), "second");
}

TEST_F(ServerWeb, AnswersOnlyThisMachineAndTheGameApiOnlyJson) {
    Preset(1, 0, 0);
    const auto earn = [&](std::map<std::string, std::string> headers) {
        platform::HttpRequest request{.method = "POST", .url = std::string(Origin) + "/api/game/end"};
        request.headers = std::move(headers);
        request.body = LevelEnd(99, true, 1).Dump();
        return server->Handle(request).status;
    };
    const std::string json = "application/json";
    for (const char* host : {"127.0.0.1:9", "localhost:9", "[::1]:9", "LocalHost"}) {
        EXPECT_EQ(Get(std::string("http://") + host + "/web/style.css").status, 200) << host;
        EXPECT_EQ(earn({{"Host", host}, {"Content-Type", json}}), 200) << host;
    }
    EXPECT_EQ(earn({{"Content-Type", "Application/JSON; charset=utf-8"}}), 200);
    // Four hosts and one request without a Host header, at one coin each, make five; the port and
    // the case of the letters made no difference.
    EXPECT_EQ(Stored().coins, 5);

    // A page's own name pointed at this machine, and look-alikes of its names.
    for (const char* host :
         {"rebound.example:9", "127.0.0.1.rebound.example", "localhost.example", "evil@127.0.0.1"}) {
        EXPECT_EQ(Get(std::string("http://") + host + "/web/style.css").status, 403) << host;
        // The url names no host here, so the refusal rests on the header alone.
        EXPECT_EQ(server->Handle({.url = "/web/style.css", .headers = {{"Host", host}}}).status, 403) << host;
        EXPECT_EQ(earn({{"Host", host}, {"Content-Type", json}}), 403) << host;
    }
    // What a page may send without asking first.
    for (const char* type : {"application/x-www-form-urlencoded", "text/plain", "multipart/form-data", ""}) {
        EXPECT_EQ(earn({{"Content-Type", type}}), 415) << type;
    }
    // Still five, so the refused requests were turned away before they could pay.
    EXPECT_EQ(Stored().coins, 5);
}

TEST_F(ServerWeb, KeepsItsFilesToTheirOwner) {
    using std::filesystem::perms;
    Preset(1, 0, 0);
    const std::filesystem::path database = folder.Path() / "server.sqlite";
    // Opens the database to group and others while it already exists, so the restart has to
    // tighten an old file and not merely create new ones correctly.
    std::filesystem::permissions(
        database, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    Restart();
    Preset(2, 0, 0);

    const std::vector<platform::Path> files = platform::Files({}).ListFilesBelow(folder.Path());
    EXPECT_GE(files.size(), 6u) << "the database, its journals and the keys";
    for (const platform::Path& file : files) {
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write)
            << file;
    }
}

TEST_F(ServerWeb, AKeyFileLongerThanAKeyIsMadeAfreshUnread) {
    const std::filesystem::path store = folder.Path() / "keys/store";
    const std::string key = server->GetKeys().storeSigningKey;
    // Growing the file fills it with zeros after the old key, so its beginning still looks like a
    // valid key.
    std::filesystem::resize_file(store, test::Gigabyte);
    EXPECT_LT(test::PeakMegabytesDuring([&] { Restart(); }), 100) << "a whole read takes the gigabyte";
    // Back to the length of a key, which shows that the file was rewritten and not just left
    // unread.
    EXPECT_EQ(std::filesystem::file_size(store), key.size());
}

}  // namespace
}  // namespace solvanta::standin
