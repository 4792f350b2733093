#include "data/network/MustSendQueueData.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/CacheFile.h"
#include "data/Lookup.h"
#include "data/network/messages/EpisodeMessages.h"
#include "data/network/messages/LevelMessages.h"
#include "data/network/messages/ShopMessages.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/log/Filelogger.h"
#include "platform/Hash.h"

namespace solvanta::TWGFramework::Network {
namespace {

using namespace NetworkDefines;
using platform::FromJsonText;
using platform::Json;

// The names file.
struct TestJSon {
    std::vector<std::string> eventList;
    RECORD_FIELDS(eventList)
};

// The requests file. Each body has its own check beside it, so that a changed byte is found rather than sent;
// the files of earlier builds have none.
struct RequestList {
    std::vector<std::string> eventList;
    std::optional<std::vector<std::string>> checkList;
    RECORD_FIELDS(eventList, checkList)
};

// Enough that no damage goes unseen, and short beside a body of some 300 bytes.
constexpr size_t CheckDigits = 16;

std::string CheckOf(std::string_view body) {
    return platform::Sha256Hex(body).substr(0, CheckDigits);
}

// No two of these share a message type.
constexpr std::array MustSendRoutes = {
    Net_LevelStart::Route,     Net_LevelEnd::Route,           Net_LevelEnd_ExtraCoins::Route,
    Net_TutorialFinish::Route, Net_IngameItemPurchase::Route, Net_IngameItemUse::Route,
    Net_UseJewel::Route,       Net_ADReward::Route,           Net_SelectEpisodeSlot::Route,
    Net_EpisodeClear::Route,   Net_SetEpisodePrologue::Route, Net_Purchase_HardCurrency::Route,
};

// Kinds that only take from the player. When one is lost, the server holds more than the player has, and
// every later request still finds what it needs, so its loss holds back none of them.
constexpr std::array OnlyTaking = {
    Net_LevelStart::Route.className,
    Net_IngameItemUse::Route.className,
    Net_UseJewel::Route.className,
};

// A list whose key was damaged would read as an empty one.
std::optional<RequestList> ParseList(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !(*json)["eventList"].IsArray()) return std::nullopt;
    return platform::FromJson<RequestList>(*json);
}

bool IsList(std::string_view text) {
    return ParseList(text).has_value();
}

// One entry of the requests file, as far as it can be trusted.
struct Entry {
    enum class Kind {
        Request,  // One of ours, whole.
        Foreign,  // Whole, but of a kind that this build does not know, as a later one may write.
        Damaged,  // Changed since it was written, or not a request at all.
    };
    Kind kind = Kind::Damaged;
    std::string body;
    std::optional<NetEvent> request;
};

std::optional<NetEvent> ReadRequest(const Json& json) {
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

// Without a check, a body is taken for whole when it has a request's envelope.
Entry ReadEntry(const RequestList& list, size_t place) {
    Entry entry{.body = list.eventList[place]};
    const std::optional<Json> json = Json::Parse(entry.body);
    if (list.checkList) {
        const std::vector<std::string>& checks = *list.checkList;
        if (place >= checks.size() || checks[place] != CheckOf(entry.body)) return entry;
    } else if (!json || !platform::FromJson<NetEvent>(*json)) {
        return entry;
    }
    entry.request = json ? ReadRequest(*json) : std::nullopt;
    entry.kind = entry.request ? Entry::Kind::Request : Entry::Kind::Foreign;
    return entry;
}

std::vector<Entry> ReadEntries(const RequestList& list) {
    std::vector<Entry> entries;
    for (size_t place = 0; place < list.eventList.size(); ++place) entries.push_back(ReadEntry(list, place));
    return entries;
}

// The whole requests of the last good copy, by their index.
MustSendQueue ReadCopy(std::string_view text) {
    MustSendQueue copy;
    if (text.empty()) return copy;
    const std::optional<RequestList> list = ParseList(text);
    if (!list) return copy;
    for (Entry& entry : ReadEntries(*list)) {
        if (entry.request) copy.try_emplace(entry.request->messageIdx, std::move(*entry.request));
    }
    return copy;
}

std::optional<int> NextIndex(const std::vector<Entry>& entries, size_t from) {
    for (size_t place = from; place < entries.size(); ++place) {
        if (entries[place].request) return entries[place].request->messageIdx;
    }
    return std::nullopt;
}

// The bodies are written in the order of their numbers, so a damaged one lies between its neighbours. What
// the copy holds there is taken; a request that the server has had already is answered as a repeat.
int TakeFromCopy(const MustSendQueue& copy, std::optional<int> after, std::optional<int> before,
                 MustSendQueue& queue, std::optional<int>& taken) {
    int count = 0;
    for (const auto& [index, request] : copy) {
        if ((after && index <= *after) || (before && index >= *before)) continue;
        if (queue.try_emplace(index, request).second) ++count;
        taken = std::max(taken.value_or(index), index);
    }
    return count;
}

class RequestReader {
public:
    RequestReader(const RequestList& list, const std::vector<std::string>& names, MustSendQueue copy)
        : entries(ReadEntries(list)), names(names), copy(std::move(copy)), areNamesInStep(AreNamesInStep()) {}

    MustSendQueueData::Contents Read() {
        for (size_t place = 0; place < entries.size(); ++place) {
            Entry& entry = entries[place];
            if (entry.kind == Entry::Kind::Damaged) {
                const size_t end = EndOfDamage(place);
                Recover(place, end);
                place = end - 1;
            } else if (entry.kind == Entry::Kind::Foreign) {
                Note(place, "there is no such request in this build; it is kept aside unsent");
                contents.unread.push_back({NameAt(place), std::move(entry.body)});
            } else if (isHeld) {
                ++heldBack;
            } else {
                Take(place, std::move(*entry.request));
            }
        }
        if (heldBack > 0)
            Log::Error(
                fmt::format("Decryption error : {} later requests are not sent, since they would reach the "
                            "server behind one that is lost",
                            heldBack));
        return std::move(contents);
    }

private:
    std::string NameAt(size_t place) const { return place < names.size() ? names[place] : ""; }

    void Note(size_t place, std::string_view what) const {
        Log::Error(fmt::format("Decryption error : request {} of {} ({}): {}", place + 1, entries.size(),
                               place < names.size() ? names[place] : "unnamed", what));
    }

    size_t EndOfDamage(size_t place) const {
        while (place < entries.size() && entries[place].kind == Entry::Kind::Damaged) ++place;
        return place;
    }

    // Damaged neighbours share the gap between the whole entries around them, so they are mended together.
    void Recover(size_t from, size_t end) {
        contents.isDamaged = true;
        const auto noteEach = [&](std::string_view what) {
            for (size_t place = from; place < end; ++place) Note(place, what);
        };
        if (isHeld) return noteEach("it is damaged");
        const int found = TakeFromCopy(copy, previous, NextIndex(entries, end), contents.queue, previous);
        if (found >= static_cast<int>(end - from))
            return noteEach("it is damaged, and is read from the last good copy");
        bool isOnlyTaking = true;
        for (size_t place = from; place < end; ++place) isOnlyTaking = isOnlyTaking && IsOnlyTaking(place);
        if (isOnlyTaking)
            return noteEach(
                "it is damaged, and the last good copy may not hold it; the names say it was of a kind that "
                "no "
                "later request depends on");
        noteEach("it is damaged, and the last good copy may not hold it");
        isHeld = true;
    }

    // The names file is written apart from the bodies, so a name at the damaged place is still good where the
    // two lists are in step: as long, and naming every whole body as it names itself.
    bool AreNamesInStep() const {
        if (names.size() != entries.size()) return false;
        for (size_t place = 0; place < entries.size(); ++place) {
            const std::optional<NetEvent>& request = entries[place].request;
            if (request && names[place] != request->className) return false;
        }
        return true;
    }

    bool IsOnlyTaking(size_t place) const {
        return areNamesInStep &&
               std::ranges::any_of(OnlyTaking, [&](std::string_view name) { return names[place] == name; });
    }

    // The body names its own kind, and the names only bear it out: a crash between the two writes leaves
    // them out of step, and damage to a name costs nothing while the body is whole.
    void Take(size_t place, NetEvent request) {
        if (place < names.size() && names.size() == entries.size() && names[place] != request.className)
            Note(place, fmt::format("the name {} is taken as {}", names[place], request.className));
        const int index = request.messageIdx;
        const auto [found, isNew] = contents.queue.try_emplace(index, std::move(request));
        previous = std::max(previous.value_or(index), index);
        if (isNew) return;
        if (found->second.fields == Json::Parse(entries[place].body))
            return Note(place, "it comes twice, and is read once");
        Note(place, "its number comes twice; it is kept aside unsent");
        contents.unread.push_back({NameAt(place), std::move(entries[place].body)});
    }

    std::vector<Entry> entries;
    const std::vector<std::string>& names;
    MustSendQueue copy;
    bool areNamesInStep;  // Read before the requests are taken out of the entries.
    MustSendQueueData::Contents contents;
    std::optional<int> previous;  // The highest number taken so far.
    bool isHeld = false;  // A request is lost, and what follows it would reach the server out of order.
    int heldBack = 0;
};

MustSendQueueData::Contents ReadRequests(const MustSendQueueData& files) {
    const std::optional<RequestList> bodies = ParseList(files.data);
    if (!bodies) {
        Log::Error("Decryption error : the requests are unreadable");
        return {};
    }
    const std::vector<std::string> names =
        FromJsonText<TestJSon>(files.typeList).value_or(TestJSon{}).eventList;
    if (!names.empty() && names.size() != bodies->eventList.size())
        Log::Error("Decryption error : the files differ in length");
    return RequestReader(*bodies, names, ReadCopy(files.lastData)).Read();
}

platform::Path RequestsFile() {
    return Service<platform::Files>().Persistent() / NET_MUST_SEND_MESSAGES_FILE;
}

}  // namespace

// The entries kept aside come last, each beside its name, so that the two lists stay in step. An empty list
// needs no checks, and reads as it always has.
MustSendQueueData MustSendQueueData::GetJSonString(const MustSendQueue& queue,
                                                   const std::vector<UnreadRequest>& unread) {
    RequestList bodies;
    if (!queue.empty() || !unread.empty()) bodies.checkList.emplace();
    TestJSon names;
    const auto add = [&](std::string body, std::string name) {
        bodies.checkList->push_back(CheckOf(body));
        bodies.eventList.push_back(std::move(body));
        names.eventList.push_back(std::move(name));
    };
    for (const auto& [index, request] : queue) add(request.Body(), request.className);
    for (const UnreadRequest& entry : unread) add(entry.body, entry.className);
    return {.data = platform::ToJsonText(bodies), .typeList = platform::ToJsonText(names)};
}

MustSendQueueData::Contents MustSendQueueData::Read() const {
    if (data.empty()) return {};
    return ReadRequests(*this);
}

MustSendQueueData MustSendQueueData::Load() {
    const platform::Path requests = RequestsFile();
    return {.data = Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_FILE,
                                                     NET_MAX_MUST_SEND_MESSAGES_BYTES, IsList),
            .typeList = Filelogger::LoadFileFromDocument(NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE,
                                                         NET_MAX_MUST_SEND_MESSAGES_TYPE_LIST_BYTES, IsList),
            .lastData = Service<platform::Files>()
                            .Read(platform::LastCopyOf(requests), NET_MAX_MUST_SEND_MESSAGES_BYTES)
                            .value_or("")};
}

// The next save would otherwise make the damaged file the last good copy, in place of the one that mended it.
void MustSendQueueData::SetAsideDamaged() {
    auto& files = Service<platform::Files>();
    const platform::Path requests = RequestsFile();
    if (!files.Exists(requests)) return;
    TryFileChange([&] { files.SetAside(requests); });
    Log::Error(fmt::format("The file {} is set aside: an entry of it is damaged", requests.string()));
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
