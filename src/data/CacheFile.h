// Reading and changing the files that the game keeps for itself, without letting a bad one stop it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "platform/Files.h"
#include "platform/RecordJson.h"

namespace solvanta {

class Sprite;
struct PictureLimit;

// Logs a FileError and gives false, where play can go on without the change.
bool TryFileChange(const std::function<void()>& change);

// False, with the refusal logged, for a file longer than maxBytes; checked before reading a file that came
// from outside, so that a huge one costs nothing.
bool FitsLimit(const platform::Path& path, uintmax_t maxBytes);

// Nothing for a missing or unreadable file, and for one that does not fit the limit.
std::optional<std::string> ReadLimitedFile(const platform::Path& path, uintmax_t maxBytes);

// A downloaded picture kept on the disk; nothing when its file or its declared size does not fit the limit
// of its use, which the download applied too.
Sprite ReadPictureFile(const platform::Path& path, const PictureLimit& limit);

// The largest cache file, the window of 300 levels, takes about 240 KB. A longer one is set aside unread,
// like a damaged one.
constexpr uintmax_t MaxCacheFileBytes = 2 << 20;

// Writes a file of the persistent folder in the background, and logs a refusal when it comes. It waits for
// the saves to the files `after` that were handed over before it.
void SaveFileSoon(std::string_view fileName, std::string bytes, std::vector<platform::Path> after = {});
// Files of the persistent folder that must stay in step, written one after the other and retried together.
void SaveFilesTogetherSoon(std::vector<std::pair<std::string_view, std::string>> files);

// Keeps what was downloaded in the background, holding up no save; one that the disk refuses is left out
// with a line in the log, as it can be downloaded again.
void KeepDownloadSoon(const platform::Path& file, std::string bytes, Action<> onDropped = {});

// A file of the persistent folder, or its last good copy, as Files::ReadKept finds them; the damage met is
// logged.
platform::KeptContent ReadKeptFile(std::string_view fileName, uintmax_t maxBytes,
                                   const std::function<bool(std::string_view bytes)>& isGood);

// What the persistent folder held of a cache file.
enum class SavedCopy {
    Read,     // The file, or its last good copy.
    None,     // Nothing: a first run.
    Damaged,  // Only damage, now set aside.
};

// Offers read the saved file's text, or that of its last good copy, and if neither will do, that of the
// shipped default copy. A refused file is set aside under another name.
SavedCopy ReadCacheFile(bool isCompressed, const char* fileName,
                        const std::function<bool(std::string_view)>& read);

template <class Container>
std::optional<Container> LoadDataFromCache(bool isCompressed, const char* fileName, SavedCopy& saved) {
    std::optional<Container> container;
    saved = ReadCacheFile(isCompressed, fileName, [&](std::string_view text) {
        container = platform::FromJsonText<Container>(text);
        return container.has_value();
    });
    return container;
}

// Deletes the subfolders whose names are numbers below the version.
void RemoveOldCacheFolders(const platform::Path& path, int ver);

}  // namespace solvanta
