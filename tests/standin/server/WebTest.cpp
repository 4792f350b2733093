#include "platform/Url.h"
#include "standin/server/ServerFixture.h"

namespace solvanta::standin {
namespace {

using ServerWeb = ServerFixture;

TEST_F(ServerWeb, NoPathLeadsOutOfAServedFolder) {
    ASSERT_EQ(Get("/web/style.css?v=2").status, 200);
    const std::string levels = (test::ShareFolder() / "content/levels.json").string();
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
    ASSERT_FALSE(tree.empty());
    for (const platform::Path& file : tree) {
        const std::string below = file.lexically_relative(root).string();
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
    EXPECT_EQ(promotion["show_fail_lobby_on"].AsInt(-1), 0);

    for (const std::string& page :
         {settings["privacy_url"], settings["terms_url"], settings["faq_url"], settings["store_page_url"],
          promotion["url"].AsString() + "&adgroup=ZQ", Call("/auth/version")["data"]["link"].AsString()}) {
        EXPECT_TRUE(Get(page).body.starts_with("<!doctype html>")) << page;
    }
    const Json sale = Login()["ev_saleInfo"];
    for (const Json& picture : {promotion["banner_image"], promotion["icon_image"], sale["title_url"],
                                sale["bg_url"], sale["icon_url"], sale["illust_url"], sale["tag_url"]}) {
        EXPECT_TRUE(picture.AsString().starts_with(Origin));
        EXPECT_TRUE(Get(picture.AsString()).body.starts_with("\x89PNG")) << picture.AsString();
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
    EXPECT_EQ(put(std::string(key.size(), 'x'), R"({"ev_name":"stranger"})"), 403);
    EXPECT_EQ(put(key, "{"), 400);
    Restart();
    EXPECT_EQ(put(key, R"({"ev_name":"second"})"), 200);

    const std::vector<Json> events = server->AnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["ev_name"].AsString(), "second");
}

}  // namespace
}  // namespace solvanta::standin
