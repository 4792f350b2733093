#include "data/network/MustSendQueueData.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/CacheFile.h"
#include "data/Lookup.h"
#include "data/network/messages/EpisodeMessages.h"
#include "data/network/messages/LevelMessages.h"
#include "data/network/messages/ShopMessages.h"
#include "engine/core/Log.h"
#include "framework/log/Filelogger.h"

namespace solvanta::TWGFramework::Network {
namespace {

using namespace NetworkDefines;
using platform::FromJsonText;

struct TestJSon {
    std::vector<std::string> eventList;
    RECORD_FIELDS(eventList)
};

// No two of these share a message type.
constexpr std::array MustSendRoutes = {
    Net_LevelStart::Route,     Net_LevelEnd::Route,           Net_LevelEnd_ExtraCoins::Route,
    Net_TutorialFinish::Route, Net_IngameItemPurchase::Route, Net_IngameItemUse::Route,
    Net_UseJewel::Route,       Net_ADReward::Route,           Net_SelectEpisodeSlot::Route,
    Net_EpisodeClear::Route,   Net_SetEpisodePrologue::Route, Net_Purchase_HardCurrency::Route,
};

std::optional<NetEvent> ReadRequest(const std::string& body) {
    const platform::Json json = platform::Json::Parse(body).value_or(platform::Json());
    std::optional<NetEvent> request = platform::FromJson<NetEvent>(json);
    const NetRoute* route =
        request ? FindRow(MustSendRoutes, &NetRoute::messageType, request->messageType) : nullptr;
    if (!route) return std::nullopt;

    request->fields = json;
    request->className = route->className;
    request->isMustSend = true;
    request->isFromFailedCache = true;
    return request;
}

// Adds the request, or returns what was wrong with it. An absent name is no fault.
std::string ReadEntry(const std::string* name, const std::string& body, MustSendQueue& queue) {
    if (name && !FindRow(MustSendRoutes, &NetRoute::className, *name)) return "there is no class " + *name;
    const std::optional<NetEvent> request = ReadRequest(body);
    if (!request) return "a request is unreadable";
    if (!queue.emplace(request->messageIdx, *request).second) return "an index comes twice";
    return "";
}

// A crash between the two writes leaves the names out of step with the bodies, and either file may be lost,
// so a request's class is taken from its body and the names, where they are, are only checked.
MustSendQueueData::Contents ReadRequests(const MustSendQueueData& files) {
    MustSendQueueData::Contents contents;
    const std::optional<TestJSon> bodies = FromJsonText<TestJSon>(files.data);
    if (!bodies) {
        Log::Error("Decryption error : the requests are unreadable");
        return contents;
    }
    const std::vector<std::string> names =
        FromJsonText<TestJSon>(files.typeList).value_or(TestJSon{}).eventList;

    const std::vector<std::string>& entries = bodies->eventList;
    for (size_t place = 0; place < entries.size(); ++place) {
        const std::string* name = place < names.size() ? &names[place] : nullptr;
        const std::string fault = ReadEntry(name, entries[place], contents.queue);
        if (fault.empty()) continue;
        Log::Error(fmt::format("Decryption error : {}; request {} of {} ({}) is kept aside unsent", fault,
                               place + 1, entries.size(), name ? *name : "unnamed"));
        contents.unread.push_back({name ? *name : "", entries[place]});
    }
    if (!names.empty() && names.size() != entries.size())
        Log::Error("Decryption error : the files differ in length");
    return contents;
}

bool IsList(std::string_view text) {
    return FromJsonText<TestJSon>(text).has_value();
}

}  // namespace

// The entries kept aside come last, each beside its name, so that the two lists stay in step.
MustSendQueueData MustSendQueueData::GetJSonString(const MustSendQueue& queue,
                                                   const std::vector<UnreadRequest>& unread) {
    TestJSon bodies;
    TestJSon names;
    for (const auto& [index, request] : queue) {
        bodies.eventList.push_back(request.Body());
        names.eventList.push_back(request.className);
    }
    for (const UnreadRequest& entry : unread) {
        bodies.eventList.push_back(entry.body);
        names.eventList.push_back(entry.className);
    }
    return {platform::ToJsonText(bodies), platform::ToJsonText(names)};
}

MustSendQueueData::Contents MustSendQueueData::Read() const {
    if (data.empty()) return {};
    return ReadRequests(*this);
}

MustSendQueueData MustSendQueueData::Load() {
    return {Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_FILE, NET_MAX_MUST_SEND_MESSAGES_BYTES,
                                             IsList),
            Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE,
                                             NET_MAX_MUST_SEND_MESSAGES_TYPE_LIST_BYTES, IsList)};
}

// The names go first, as they do in Save. The two are one save, so that a refusal of either holds both.
void MustSendQueueData::SaveSoon() const {
    SaveFilesTogetherSoon(
        {{NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE, typeList}, {NET_MUST_SEND_MESSAGES_FILE, data}});
}

bool MustSendQueueData::Save() const {
    const bool areTypesSaved = TryFileChange(
        [this] { Filelogger::SaveFileToDocument(typeList, NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE); });
    return TryFileChange([this] { Filelogger::SaveFileToDocument(data, NET_MUST_SEND_MESSAGES_FILE); }) &&
           areTypesSaved;
}

}  // namespace solvanta::TWGFramework::Network
