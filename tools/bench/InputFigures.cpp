// How large the real inputs from outside are, against which the game's size limits are fitted.

#include <map>

#include "bench/Benchmark.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "standin/server/MemoryHttp.h"

namespace solvanta::bench {
namespace {

// The last part of the path, which names the message or the file.
std::string KindOf(const std::string& url) {
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

size_t CountValues(const platform::Json& json) {
    size_t count = 1;
    for (const platform::Json& item : json.Items()) count += CountValues(item);
    for (const auto& member : json.Members()) count += CountValues(member.value);
    return count;
}

// The largest reply of each kind that a late player's first session receives, the densest JSON reply beyond
// a few kilobytes, and the cache files that the session saves.
void MeasureReplies(drive::Driver& driver) {
    constexpr size_t DenseFrom = 4096;
    EnterFinishedRoom(driver);
    std::map<std::string, size_t> largest;
    size_t densest = 0;
    for (const auto& exchange : driver.App().Network().Log()) {
        if (!exchange.response) continue;
        const std::string& body = exchange.response->body;
        size_t& size = largest[KindOf(exchange.request.url)];
        size = std::max(size, body.size());
        if (const auto json = platform::Json::Parse(body); json && body.size() >= DenseFrom)
            densest = std::max(densest, CountValues(*json) * 1024 / body.size());
    }
    for (const auto& [kind, size] : largest) Report("reply." + kind, static_cast<double>(size), "bytes");
    Report("reply.values_per_kb", static_cast<double>(densest), "values");

    DataManager::SaveAllDataToFile();
    auto& files = Service<platform::Files>();
    for (const platform::Path& file : files.List(files.Persistent())) {
        if (file.extension() == ".dat" || file.extension() == ".json")
            Report("file." + file.filename().string(), static_cast<double>(files.Size(file)), "bytes");
    }
}

const Benchmark figures[] = {
    {"input-sizes", MeasureReplies},
};

}  // namespace
}  // namespace solvanta::bench
