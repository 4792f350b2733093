// A stand-in server with small episodes of known prices, and a hand-made client for its game API.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/ManualClock.h"
#include "standin/server/Server.h"
#include "support/Folders.h"

namespace solvanta::standin {

using platform::Json;

class ServerFixture : public testing::Test {
protected:
    static constexpr int Hour = 3600;
    static constexpr int LastLevel = 100;
    static constexpr const char* Origin = "http://127.0.0.1:9";

    ServerFixture() { Restart(); }
    void Restart();

    // The next request of this device. Its fields are the text of a JSON object.
    Json Request(const std::string& path, std::string_view fields = "{}");
    platform::HttpResponse Send(const Json& request);
    platform::HttpResponse Get(const std::string& url) { return server->Handle({.url = url}); }

    // These expect status 200 and give the reply.
    Json Post(const Json& request);
    Json Call(const std::string& path, std::string_view fields = "{}") { return Post(Request(path, fields)); }
    Json Replay(Json request);
    Json Login(const std::string& socialUser = "");

    Json LevelEnd(int level, bool won, int coins = 100);
    Json Purchase(const std::string& product, const std::string& token);

    Account Stored() { return server->GetAccount(); }
    void Preset(int level, int coins, int jewels);

    test::TempFolder folder;
    platform::ManualClock clock{platform::TimePoint(std::chrono::seconds(1'800'000'000))};
    std::optional<Server> server;
    std::string device = "device-a";
    std::string accountId;
    int nextIndex = 15235;
};

}  // namespace solvanta::standin
