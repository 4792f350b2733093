#include "data/DataContainerBase.h"

#include "data/ZipUtil.h"
#include "engine/Engine.h"

namespace solvanta::TWGFramework {

void DataContainerBase::SaveDataToTextFile() {
    constexpr int SmallestBlockSize = 1;
    auto& files = Service<platform::Files>();
    const platform::Path path = files.Persistent() / fileName;
    if (compression) {
        ZipUtil::CompressBytesToFile(ToJsonText(), path, SmallestBlockSize);
    } else {
        files.Write(path, ToJsonText());
    }
}

}  // namespace solvanta::TWGFramework
