// The compressed form of cache files (a little-endian 32-bit length, then a bzip2 stream), and the loader of
// small texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "platform/Files.h"

namespace solvanta {

class ZipUtil : public Singleton<ZipUtil> {
public:
    using TextCallback = Action<const std::string&>;

    static void CompressBytesToFile(std::string_view data, const platform::Path& fileName, int blockSize);
    static std::string CompressBytes(std::string_view data, int blockSize);

    // Nothing for a missing file, a damaged stream or a length that it does not hold.
    static std::optional<std::string> DecompressBytesFromFile(const platform::Path& zipFileName);
    static std::optional<std::string> DecompressBytes(std::string_view data);

    // The same work, a piece a frame. Damaged data is logged and gives the empty text.
    Routine CoCompressFile(std::string data, platform::Path fileName);
    void AsyncLoadFileData(std::string data, TextCallback onComplete);

    // A file's text at once, an address's in a later frame. Any failure is logged and gives the empty text.
    void DownloadDataFromPath(std::string filePath, TextCallback callback);
    static std::string ReadText(const platform::Path& path);

private:
    void OnCreate() override;
    Routine CoDecompressBytes(std::string data, TextCallback onComplete);
    Routine LoadStreamingAsset(std::string filePath, TextCallback callback);
};

}  // namespace solvanta
