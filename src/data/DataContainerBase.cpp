#include "data/DataContainerBase.h"

#include "data/CacheFile.h"
#include "data/ZipUtil.h"
#include "data/network/NetworkDefines.h"
#include "engine/Engine.h"
#include "platform/FileCheck.h"

namespace solvanta::TWGFramework {
namespace {

// A record holds what the offline rules of the unsent requests credited. Were it on the disk without them,
// the server would never hear of that, and the next login would take it back.
std::vector<platform::Path> RequestFiles() {
    const platform::Path& folder = Service<platform::Files>().Persistent();
    return {folder / Network::NetworkDefines::NET_MUST_SEND_MESSAGES_TYPE_LIST_FILE,
            folder / Network::NetworkDefines::NET_MUST_SEND_MESSAGES_FILE};
}

}  // namespace

void DataContainerBase::SaveDataToTextFile() {
    auto& files = Service<platform::Files>();
    files.Write(files.Persistent() / fileName, TextToSave(), platform::Keeping::Save, RequestFiles());
}

void DataContainerBase::SaveDataToTextFileSoon() const {
    SaveFileSoon(fileName, TextToSave(), RequestFiles());
}

std::string DataContainerBase::TextToSave() const {
    constexpr int SmallestBlockSize = 1;
    const std::string text = platform::FileCheck::AddToObject(ToJsonText());
    return compression ? ZipUtil::CompressBytes(text, SmallestBlockSize) : text;
}

}  // namespace solvanta::TWGFramework
