/*
 * Puts the platform::Files service behind calls that turn a refused file into a log line and an
 * empty or false result. Reads from outside measure the file before they load it, and most writes
 * are handed to the background with a callback that logs the error. ReadCacheFile joins the
 * pieces: it tries the saved file and its last good copy through ReadKeptFile, then the shipped
 * one, and passes them all through the same checks.
 */
#include "data/CacheFile.h"

#include <fmt/format.h>

#include "data/Lookup.h"
#include "data/ZipUtil.h"
#include "data/content/ContentLimits.h"
#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "platform/FileCheck.h"

namespace solvanta {

using platform::Path;

// Catches platform::FileError alone; any other exception from the change still reaches the caller.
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
    const std::optional<std::string> bytes = ReadLimitedFile(path, limit.maxBytes);
    // The limit works twice: maxBytes has already held back a long file, and Decode gets the whole
    // limit for the picture inside it.
    return bytes ? Sprite::Decode(*bytes, limit) : Sprite();
}

void SaveFileSoon(std::string_view fileName, std::string bytes, std::vector<Path> after) {
    auto& files = Service<platform::Files>();
    files.WriteSoon(
        files.Persistent() / fileName, std::move(bytes), [](const std::string& error) { Log::Error(error); },
        platform::Keeping::Save, std::move(after));
}

void SaveFilesTogetherSoon(std::vector<std::pair<std::string_view, std::string>> named) {
    auto& files = Service<platform::Files>();
    std::vector<std::pair<Path, std::string>> saves;
    for (auto& [fileName, bytes] : named) saves.emplace_back(files.Persistent() / fileName, std::move(bytes));
    files.WriteTogetherSoon(std::move(saves), [](const std::string& error) { Log::Error(error); });
}

void KeepDownloadSoon(const Path& file, std::string bytes, Action<> onDropped) {
    Service<platform::Files>().WriteSoon(
        file, std::move(bytes),
        [file, onDropped = std::move(onDropped)](const std::string& error) {
            Log::Error(fmt::format("The download {} is not kept, and is fetched again when needed: {}",
                                   file.filename().string(), error));
            onDropped();
        },
        platform::Keeping::Spare);
}

platform::KeptContent ReadKeptFile(std::string_view fileName, uintmax_t maxBytes,
                                   const std::function<bool(std::string_view bytes)>& isGood) {
    auto& files = Service<platform::Files>();
    platform::KeptContent found = files.ReadKept(files.Persistent() / fileName, maxBytes, isGood);
    for (const std::string& damage : found.damage) Log::Error(damage);
    return found;
}

SavedCopy ReadCacheFile(bool isCompressed, const char* fileName,
                        const std::function<bool(std::string_view)>& read) {
    // Three steps must succeed in turn: unpacking, if the file is compressed, then the check that
    // FileCheck put into the object, then the caller's read. A failure in any of them gives false,
    // and the later steps are not run.
    const auto offer = [&](std::string_view bytes) {
        const std::optional<std::string> text =
            isCompressed ? ZipUtil::DecompressBytes(bytes) : std::optional<std::string>(bytes);
        const std::optional<std::string> checked =
            text ? platform::FileCheck::TakeFromObject(*text) : std::nullopt;
        return checked && read(*checked);
    };
    const platform::KeptContent found = ReadKeptFile(fileName, MaxCacheFileBytes, offer);
    // The caller's read has already taken the content inside offer, so the bytes themselves are
    // not needed here.
    if (found.bytes) return SavedCopy::Read;
    const Path shipped = Service<platform::Files>().Shipped() / DefineValues::DEF_CacheFolder / fileName;
    if (FitsLimit(shipped, MaxCacheFileBytes)) offer(ZipUtil::ReadText(shipped));
    // Tells only what the persistent folder held, even when the shipped copy was read well.
    // NoteWhetherThePlayerRecordIsLost depends on that difference.
    return found.damage.empty() ? SavedCopy::None : SavedCopy::Damaged;
}

void RemoveOldCacheFolders(const Path& path, int ver) {
    auto& files = Service<platform::Files>();
    for (const Path& folder : files.List(path)) {
        // A name that is not a number counts as ver itself and so is kept. With ver 12, the folder
        // "11" goes, while "12" and "temp" stay. A folder that cannot be removed is logged, and
        // the loop goes on.
        if (ParseInt(folder.filename().string()).value_or(ver) < ver)
            TryFileChange([&] { files.Remove(folder); });
    }
}

}  // namespace solvanta
