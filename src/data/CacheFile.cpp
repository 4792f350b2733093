#include "data/CacheFile.h"

#include <fmt/format.h>

#include "data/Lookup.h"
#include "data/ZipUtil.h"
#include "data/content/ContentLimits.h"
#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace solvanta {

using platform::Path;

bool TryFileChange(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const platform::FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

bool FitsLimit(const Path& path, uintmax_t maxBytes) {
    const uintmax_t size = Service<platform::Files>().Size(path);
    if (size <= maxBytes) return true;
    Log::Error(
        fmt::format("The file {} is refused: it has {} bytes, more than {}", path.string(), size, maxBytes));
    return false;
}

std::optional<std::string> ReadLimitedFile(const Path& path, uintmax_t maxBytes) {
    return FitsLimit(path, maxBytes) ? Service<platform::Files>().Read(path, maxBytes) : std::nullopt;
}

Sprite ReadPictureFile(const Path& path, const PictureLimit& limit) {
    const std::optional<std::string> bytes = ReadLimitedFile(path, ContentLimits::MaxPictureBytes);
    return bytes ? Sprite::Decode(*bytes, limit) : Sprite();
}

void SaveFileSoon(std::string_view fileName, std::string bytes) {
    auto& files = Service<platform::Files>();
    files.WriteSoon(files.Persistent() / fileName, std::move(bytes),
                    [](const std::string& error) { Log::Error(error); });
}

void ReadCacheFile(bool isCompressed, const char* fileName,
                   const std::function<bool(std::string_view)>& read) {
    auto& files = Service<platform::Files>();
    const auto offer = [&](const Path& path) {
        if (!FitsLimit(path, MaxCacheFileBytes)) return false;
        return read(isCompressed ? ZipUtil::DecompressBytesFromFile(path).value_or("")
                                 : ZipUtil::ReadText(path));
    };

    if (const Path saved = files.Persistent() / fileName; files.Exists(saved)) {
        if (offer(saved)) return;
        Log::Error("Unreadable cache file is set aside : " + saved.string());
        TryFileChange([&] { files.SetAside(saved); });
    }
    offer(files.Shipped() / DefineValues::DEF_CacheFolder / fileName);
}

void RemoveOldCacheFolders(const Path& path, int ver) {
    auto& files = Service<platform::Files>();
    for (const Path& folder : files.List(path)) {
        if (ParseInt(folder.filename().string()).value_or(ver) < ver)
            TryFileChange([&] { files.Remove(folder); });
    }
}

}  // namespace solvanta
