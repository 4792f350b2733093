/*
 * Builds the requests of a hand-made client and hands them straight to the server object, without
 * a socket. Request makes the JSON, Send wraps it in an HTTP POST, and the other calls build on
 * these two. They share the fixture's accountId, device and nextIndex, which are read when a
 * request is built, so later changes do not reach it.
 */
#include "standin/server/ServerFixture.h"

#include <fmt/format.h>

#include "platform/Signature.h"
#include "platform/Url.h"

namespace solvanta::standin {

void ServerFixture::Restart() {
    // emplace destroys the old server before it makes the new one, so the two never have the
    // folder open together.
    server.emplace(clock, folder.Path(), test::ShareFolder());
    server->SetOption(Option::MaxLevel, LastLevel);
    server->EditTables([](Tables& tables) {
        tables.episodes = {{10011, {100, 150}}, {10012, {200}}, {10021, {300}}, {20011, {50}}};
    });
}

Json ServerFixture::Request(const std::string& path, std::string_view fields) {
    Json request = Json::Object({{"messageIdx", nextIndex++},
                                 {"uri", path},
                                 {"ca_uid", accountId},
                                 {"device_id", device},
                                 {"isFromFailedCache", false}});
    const Json own = Json::Parse(fields).value();
    // Given fields come last and replace the standard ones, so a test can send a wrong device_id.
    for (const auto& [key, value] : own.Members()) request.Set(key, value);
    return request;
}

platform::HttpResponse ServerFixture::Send(const Json& request) {
    return server->Handle({.method = "POST",
                           .url = fmt::format("{}/api{}", Origin, request["uri"].AsString()),
                           .headers = {{"Content-Type", "application/json"}},
                           .body = request.Dump()});
}

Json ServerFixture::Post(const Json& request) {
    const platform::HttpResponse response = Send(request);
    EXPECT_EQ(response.status, 200) << request.Dump() << response.body;
    return Json::Parse(response.body).value();
}

Json ServerFixture::Replay(Json request) {
    // Works on a copy with the same messageIdx, so the caller's request stays a live one.
    request.Set("isFromFailedCache", true);
    return Post(request);
}

Json ServerFixture::Login(const std::string& socialUser) {
    const Json reply = Call("/auth/login", Json::Object({{"fb_uid", socialUser}}).Dump());
    // Later requests use this account. Clear accountId first to log in by device or social user
    // alone.
    accountId = reply["data"]["myInfo"]["ca_uid"].AsString();
    return reply["data"];
}

Json ServerFixture::LevelEnd(int level, bool won, int coins) {
    return Request(
        "/game/end",
        fmt::format(R"({{"gid":{},"game_result":{},"earn_coins":{},"ingameItem1":1}})", level, won, coins));
}

Json ServerFixture::Purchase(const std::string& product, const std::string& token) {
    const std::string data =
        Json::Object({{"productId", product}, {"purchaseState", 0}, {"purchaseToken", token}}).Dump();
    const Json fields =
        Json::Object({{"productID", product},
                      {"purchase_data", platform::EscapeUrl(data)},
                      {"data_signature", platform::Sign(server->GetKeys().storeSigningKey, data)}});
    return Request("/shop/buy/cash", fields.Dump());
}

void ServerFixture::Preset(int level, int coins, int jewels) {
    server->EditAccount([&](Account& account) {
        account.level = level;
        account.coins = coins;
        account.jewels = jewels;
    });
}

}  // namespace solvanta::standin
