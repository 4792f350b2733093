#include "data/DataContainerBase.h"

#include "data/CacheFile.h"
#include "data/ZipUtil.h"
#include "engine/Engine.h"
#include "platform/FileCheck.h"

namespace solvanta::TWGFramework {

void DataContainerBase::SaveDataToTextFile() {
    auto& files = Service<platform::Files>();
    files.Write(files.Persistent() / fileName, TextToSave());
}

void DataContainerBase::SaveDataToTextFileSoon() const {
    SaveFileSoon(fileName, TextToSave());
}

std::string DataContainerBase::TextToSave() const {
    constexpr int SmallestBlockSize = 1;
    const std::string text = platform::FileCheck::AddToObject(ToJsonText());
    return compression ? ZipUtil::CompressBytes(text, SmallestBlockSize) : text;
}

}  // namespace solvanta::TWGFramework
