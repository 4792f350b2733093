/*
 * Packs bytes as a four-byte length followed by a bzip2 stream, and unpacks that form again. The
 * immediate and the frame-by-frame decompression drive the same Unpacker until it reports no more
 * pieces, so they differ only in when the caller gets control back. The routines take their
 * strings by value, which keeps the views into them good while they are suspended. Plain texts
 * take a separate way, through ReadText for a path and a Download for an address.
 */
#include "data/ZipUtil.h"

#include <fmt/format.h>

#include "data/CacheFile.h"
#include "data/content/Download.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "platform/Bzip2.h"

namespace solvanta {
namespace {

constexpr size_t LengthBytes = 4;
constexpr size_t CompressedEachFrame = 1024;
constexpr size_t DecompressedEachFrame = 65536;

std::string Framed(size_t length, const std::string& stream) {
    std::string bytes;
    // The lowest byte goes first: a length of 70000, 0x00011170, is written as 70 11 01 00.
    for (size_t i = 0; i < LengthBytes; ++i) bytes += static_cast<char>(length >> (8 * i));
    return bytes + stream;
}

// Unpacks in pieces, so that a false length cannot claim more memory than the stream fills. A stream that
// claims more than any cache file may hold is refused before it is unpacked, since a few kilobytes of bzip2
// can fill gigabytes.
class Unpacker {
public:
    // The offset is held to the data's size because substr throws for one beyond the end. Input
    // under four bytes leaves result empty, so the first ReadPiece stops.
    explicit Unpacker(std::string_view data) : reader(data.substr(std::min(LengthBytes, data.size()))) {
        if (data.size() < LengthBytes) return;
        // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended and set all
        // the higher bits of the length.
        for (size_t i = 0; i < LengthBytes; ++i) length |= size_t{static_cast<uint8_t>(data[i])} << (8 * i);
        if (length <= MaxCacheFileBytes) result.emplace();
    }

    // True while there may be more.
    bool ReadPiece() {
        if (!result) return false;
        // A length of 150000 is asked for as 65536, 65536 and 18928 bytes, and the short last
        // piece ends the loop. After a length of exactly 131072, a third read asks for 0 bytes.
        const std::optional<std::string> piece =
            reader.Read(std::min(DecompressedEachFrame, length - result->size()));
        // One failed read drops all that was unpacked before it, so a caller gets the whole text
        // or nothing.
        result = piece ? std::optional(std::move(*result) + *piece) : std::nullopt;
        return piece && piece->size() == DecompressedEachFrame;
    }

    std::optional<std::string> result;

private:
    platform::Bzip2Reader reader;
    size_t length = 0;
};

}  // namespace

void ZipUtil::OnCreate() {
    Self().KeepAcrossScenes();
}

void ZipUtil::CompressBytesToFile(std::string_view data, const platform::Path& fileName, int blockSize) {
    Service<platform::Files>().Write(fileName, CompressBytes(data, blockSize));
}

std::string ZipUtil::CompressBytes(std::string_view data, int blockSize) {
    platform::Bzip2Writer writer(blockSize);
    writer.Write(data);
    return Framed(data.size(), writer.Finish());
}

Routine ZipUtil::CoCompressFile(std::string data, platform::Path fileName) {
    platform::Bzip2Writer writer;
    std::string_view rest = data;
    // Of 2500 bytes, two pieces of 1024 go out here and the last 452 after the loop. Only the view
    // shrinks, so data.size() is still the full length for the frame.
    for (; rest.size() >= CompressedEachFrame; rest.remove_prefix(CompressedEachFrame)) {
        writer.Write(rest.substr(0, CompressedEachFrame));
        co_await NextFrame();
    }
    writer.Write(rest);
    Service<platform::Files>().Write(fileName, Framed(data.size(), writer.Finish()));
}

std::optional<std::string> ZipUtil::DecompressBytesFromFile(const platform::Path& zipFileName) {
    return DecompressBytes(ReadText(zipFileName));
}

std::optional<std::string> ZipUtil::DecompressBytes(std::string_view data) {
    Unpacker unpacker(data);
    while (unpacker.ReadPiece()) continue;
    // The move is needed: a member of a local object is not moved implicitly on return, and the
    // text would be copied.
    return std::move(unpacker.result);
}

void ZipUtil::AsyncLoadFileData(std::string data, TextCallback onComplete) {
    StartRoutine(CoDecompressBytes(std::move(data), std::move(onComplete)));
}

Routine ZipUtil::CoDecompressBytes(std::string data, TextCallback onComplete) {
    Log::Info(fmt::format("DecompressBytesFromFile start : {}", Time::Now()));
    Unpacker unpacker(data);
    while (unpacker.ReadPiece()) co_await NextFrame();
    if (!unpacker.result) Log::Error("The compressed data is damaged");
    // An empty text may also be sound data of length zero; only the log tells the two apart. The
    // reference is to a temporary, so a callback that keeps the text must copy it.
    onComplete(unpacker.result.value_or(""));
    Log::Info(fmt::format("DecompressBytesFromFile end : {}", Time::Now()));
}

void ZipUtil::DownloadDataFromPath(std::string filePath, TextCallback callback) {
    StartRoutine(LoadStreamingAsset(std::move(filePath), std::move(callback)));
}

Routine ZipUtil::LoadStreamingAsset(std::string filePath, TextCallback callback) {
    // Whatever lacks "://" counts as a file path. This branch never suspends, so its callback
    // comes before any frame has passed.
    if (filePath.find("://") == filePath.npos) {
        callback(ReadText(filePath));
        co_return;
    }
    Download download(filePath, MaxCacheFileBytes);
    while (!download.IsDone()) co_await NextFrame();
    if (!download.Succeeded()) Log::Error(download.Error());
    callback(download.Bytes());
}

std::string ZipUtil::ReadText(const platform::Path& path) {
    std::optional<std::string> text = Service<platform::Files>().Read(path);
    if (!text) Log::Error("File not found : " + path.string());
    return std::move(text).value_or("");
}

}  // namespace solvanta
