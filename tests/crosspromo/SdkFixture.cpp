/*
 * Launches the Stage scene with recorders on the SDK's callbacks, and lets tests start the SDK,
 * script an ad and read back what happened. The callbacks become lines in events, and both that
 * list and the network log are emptied when taken, so a check sees what came since the last take.
 * StartSdk also clears the traffic of the session, so that a test's first TakeRequests begins with
 * its own loads.
 */
#include "crosspromo/SdkFixture.h"

#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"

namespace solvanta::test {

using namespace Halvex::CrossPromotion;
using platform::Json;

void SdkFixture::SetUp() {
    framesPerSecond = 20;
    Launch("Stage");
    // The handler accepts any arguments, so one recorder fits events with different parameters,
    // and it holds its own copy of the line.
    const auto note = [this](std::string line) {
        return Always([=, this](auto&&...) { events.push_back(line); });
    };
    auto& callbacks = Core::CrossPromotionCallbacks::Get();
    callbacks.OnInitializedEvent.Add(note("initialized"));
    callbacks.OnInitializeFailedEvent.Add(
        Always([this](const ErrorInfo& error) { events.push_back(ToString(error.ErrorType)); }));
    for (const AdType format : AdFormats) {
        const std::string name = ToString(format) + " ";
        callbacks.Of(format).loaded.Add(note(name + "loaded"));
        callbacks.Of(format).displayFinished.Add(note(name + "finished"));
        callbacks.Of(format).displayClosed.Add(note(name + "closed"));
        callbacks.Of(format).fallback.Add(note(name + "fallback"));
        callbacks.Of(format).loadFailed.Add(Always(
            [=, this](const AdErrorInfo& error) { events.push_back(name + ToString(error.ErrorType)); }));
    }
}

std::string SdkFixture::Key() {
    return Server().GetKeys().crossPromotionKey;
}

void SdkFixture::StartSdk() {
    Sdk::Initialize(Key(), false);
    Settle();
    ASSERT_EQ(TakeEvents(), Lines{"initialized"});
    Network().ClearLog();
}

void SdkFixture::ServeAd(const std::string& changes) {
    const std::string host(standin::MemoryHttp::Address);
    Json ad = Json::Object({{"ad_id", 7},
                            {"placement_type", "interstitial"},
                            {"landing_destination", host + "/web/pufflewick.html"},
                            {"resource_type", "image"},
                            {"resource_url", "/web/pufflewick-icon.png"}});
    const Json fields = Json::Parse(changes).value();
    for (const auto& [name, value] : fields.Members()) ad.Set(name, value);
    // Done after the changes are merged, so that a changed path gets the host as well. An empty or
    // a file address does not begin with a slash and stays as given.
    if (ad["resource_url"].AsString().starts_with('/'))
        ad.Set("resource_url", host + ad["resource_url"].AsString());
    const Json answer = Json::Object({{"data", Json::Object({{"interstitial", ad}})}});
    Network().Script({.match = "/request", .status = 200, .body = answer.Dump()});
}

SdkFixture::Lines SdkFixture::TakeRequests() {
    Lines names;
    for (const auto& exchange : Network().Log()) {
        const std::string path = exchange.request.url.substr(0, exchange.request.url.find('?'));
        // The search starts one character before the end, so a closing slash is not taken for the
        // separator: "/postback/201/" gives "201/", and "/impression" gives "impression".
        const std::string name = path.substr(path.rfind('/', path.size() - 2) + 1);
        // A request that got no response at all is listed by its bare name, like one that
        // succeeded.
        names.push_back(exchange.response && !exchange.response->Succeeded() ? name + " failed" : name);
    }
    Network().ClearLog();
    return names;
}

}  // namespace solvanta::test
