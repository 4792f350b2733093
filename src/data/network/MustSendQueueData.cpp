#include "data/network/MustSendQueueData.h"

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

// Returns what was wrong, if anything. A crash between the two writes leaves the names out of step with the
// bodies, and either file may be lost, so a request's class is taken from its body and the names, where they
// are, are only checked.
std::string ReadRequests(const MustSendQueueData& files, MustSendQueue& queue) {
    const std::optional<TestJSon> bodies = FromJsonText<TestJSon>(files.data);
    if (!bodies) return "the requests are unreadable";
    const std::vector<std::string> names =
        FromJsonText<TestJSon>(files.typeList).value_or(TestJSon{}).eventList;

    for (const std::string& body : bodies->eventList) {
        if (const size_t place = queue.size(); place < names.size()) {
            const std::string& name = names[place];
            if (!FindRow(MustSendRoutes, &NetRoute::className, name)) return "there is no class " + name;
        }
        const std::optional<NetEvent> request = ReadRequest(body);
        if (!request) return "a request is unreadable";
        if (!queue.emplace(request->messageIdx, *request).second) return "an index comes twice";
    }
    return names.empty() || queue.size() == names.size() ? "" : "the files differ in length";
}

bool IsList(std::string_view text) {
    return FromJsonText<TestJSon>(text).has_value();
}

}  // namespace

MustSendQueueData MustSendQueueData::GetJSonString(const MustSendQueue& queue) {
    TestJSon bodies;
    TestJSon names;
    for (const auto& [index, request] : queue) {
        bodies.eventList.push_back(request.Body());
        names.eventList.push_back(request.className);
    }
    return {platform::ToJsonText(bodies), platform::ToJsonText(names)};
}

MustSendQueue MustSendQueueData::ToDic() const {
    MustSendQueue queue;
    if (data.empty()) return queue;
    if (const std::string damage = ReadRequests(*this, queue); !damage.empty()) {
        Log::Error("Decryption error : " + damage);
    }
    return queue;
}

MustSendQueueData MustSendQueueData::Load() {
    return {Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_FILE, NET_MAX_MUST_SEND_MESSAGES_BYTES,
                                             IsList),
            Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE,
                                             NET_MAX_MUST_SEND_MESSAGES_TYPE_LIST_BYTES, IsList)};
}

// The names go first, as they do in Save.
void MustSendQueueData::SaveSoon() const {
    SaveFileSoon(NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE, typeList);
    SaveFileSoon(NET_MUST_SEND_MESSAGES_FILE, data);
}

bool MustSendQueueData::Save() const {
    const bool areTypesSaved = TryFileChange(
        [this] { Filelogger::SaveFileToDocument(typeList, NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE); });
    return TryFileChange([this] { Filelogger::SaveFileToDocument(data, NET_MUST_SEND_MESSAGES_FILE); }) &&
           areTypesSaved;
}

}  // namespace solvanta::TWGFramework::Network
