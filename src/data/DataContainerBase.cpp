#include "data/DataContainerBase.h"

#include "data/CacheFile.h"
#include "data/ZipUtil.h"
#include "engine/Engine.h"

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
    return compression ? ZipUtil::CompressBytes(ToJsonText(), SmallestBlockSize) : ToJsonText();
}

}  // namespace solvanta::TWGFramework
