#include "platform/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace solvanta::platform {
namespace {

// Each entry costs memory of its own, however little it holds; real archives have a few dozen.
constexpr uint64_t MaxEntries = 4096;
constexpr time_t EntryDate = 1'000'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The end record of a zip: its signature, then the fields up to its comment's length, which may take any
// bytes up to the largest length. The 64-bit form's record is found through a locator just before it.
constexpr std::string_view EndSignature = "PK\x05\x06";
constexpr size_t EndRecordBytes = 22;
constexpr size_t MaxCommentBytes = 0xFFFF;
constexpr std::string_view Zip64LocatorSignature = "PK\x06\x07";
constexpr size_t Zip64LocatorBytes = 20;
constexpr std::string_view Zip64EndSignature = "PK\x06\x06";
constexpr size_t Zip64EndRecordBytes = 56;

uint64_t ReadLittleEndian(std::string_view bytes, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t index = width; index-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

// The entries that a 64-bit end record at that place promises; none when there is no such record there.
uint64_t Zip64EntriesPromised(std::string_view bytes, uint64_t record) {
    if (bytes.size() < Zip64EndRecordBytes || record > bytes.size() - Zip64EndRecordBytes ||
        bytes.substr(record, 4) != Zip64EndSignature)
        return 0;
    return std::max(ReadLittleEndian(bytes, record + 24, 8), ReadLittleEndian(bytes, record + 32, 8));
}

// The entries that an end record at that place promises, counting its 64-bit record where it has one. That
// record is looked for where the locator says and just before the locator, since an archive with bytes put
// in front of it may be read either way.
uint64_t EntriesPromised(std::string_view bytes, size_t end) {
    const uint64_t entries =
        std::max(ReadLittleEndian(bytes, end + 8, 2), ReadLittleEndian(bytes, end + 10, 2));
    if (end < Zip64LocatorBytes) return entries;
    const size_t locator = end - Zip64LocatorBytes;
    if (bytes.substr(locator, 4) != Zip64LocatorSignature) return entries;
    const uint64_t before = locator < Zip64EndRecordBytes ? bytes.size() : locator - Zip64EndRecordBytes;
    return std::max({entries, Zip64EntriesPromised(bytes, ReadLittleEndian(bytes, locator + 8, 8)),
                     Zip64EntriesPromised(bytes, before)});
}

// The most entries that any end record near the end promises. The reader keeps a structure for every entry
// that the record it takes promises, so the count is read before it runs; which of several records it would
// take is its own choice, so none may promise too many.
uint64_t MostEntriesPromised(std::string_view bytes) {
    if (bytes.size() < EndRecordBytes) return 0;
    const size_t first = bytes.size() - std::min(bytes.size(), EndRecordBytes + MaxCommentBytes);
    uint64_t most = 0;
    for (size_t end = bytes.find(EndSignature, first);
         end != std::string_view::npos && end + EndRecordBytes <= bytes.size();
         end = bytes.find(EndSignature, end + 1)) {
        most = std::max(most, EntriesPromised(bytes, end));
    }
    return most;
}

Source SourceOf(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Zip Open(const Source& source, int flags) {
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    if (zip) zip_source_keep(source.get());  // The archive has taken over our reference.
    return zip;
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot write a zip archive");
}

// The checksum is only verified by a read that meets the end, so it asks for a byte too many.
std::optional<std::string> ReadEntry(zip_t* zip, zip_int64_t index, zip_uint64_t size) {
    std::string content(size + 1, '\0');
    const Entry entry(zip_fopen_index(zip, index, 0), zip_fclose);
    if (!entry) return std::nullopt;
    const zip_int64_t read = zip_fread(entry.get(), content.data(), content.size());
    if (read != static_cast<zip_int64_t>(size) || zip_fread(entry.get(), &content.back(), 1) != 0) {
        return std::nullopt;
    }
    content.pop_back();
    return content;
}

}  // namespace

std::optional<Archive> ReadZip(std::string_view bytes, size_t maxUnpackedBytes, std::string* error) {
    const auto refuse = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    const auto tooMany = [&](uint64_t count) {
        return refuse(fmt::format("{} entries, more than {}", count, MaxEntries));
    };
    if (const uint64_t promised = MostEntriesPromised(bytes); promised > MaxEntries) return tooMany(promised);
    const Source source = SourceOf(bytes);
    const Zip zip = Open(source, ZIP_RDONLY);
    if (!zip || bytes.empty()) return refuse("not a zip archive");

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (static_cast<uint64_t>(count) > MaxEntries) return tooMany(count);
    std::vector<zip_stat_t> entries(static_cast<size_t>(count));
    zip_uint64_t unpacked = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t& facts = entries[static_cast<size_t>(index)];
        if (zip_stat_index(zip.get(), index, 0, &facts) != 0) return refuse("a damaged entry");
        unpacked += std::min<zip_uint64_t>(facts.size, maxUnpackedBytes + 1);
        if (unpacked > maxUnpackedBytes) {
            return refuse(fmt::format("it would unpack to more than {} bytes", maxUnpackedBytes));
        }
    }

    Archive archive;
    for (zip_int64_t index = 0; index < count; ++index) {
        const zip_stat_t& facts = entries[static_cast<size_t>(index)];
        std::optional<std::string> content = ReadEntry(zip.get(), index, facts.size);
        if (!content) return refuse(fmt::format("the entry {} is damaged", facts.name));
        archive[facts.name] = std::move(*content);
    }
    return archive;
}

std::string WriteZip(const Archive& entries) {
    const Source target = SourceOf({});
    Zip zip = Open(target, ZIP_TRUNCATE);
    Require(zip != nullptr);
    for (const auto& [name, content] : entries) {
        Source source = SourceOf(content);
        const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        Require(index >= 0);
        std::ignore = source.release();  // The archive owns it now.
        zip_file_set_mtime(zip.get(), index, EntryDate, 0);
    }
    Require(zip_close(zip.get()) == 0);
    std::ignore = zip.release();  // Closing has freed it.

    zip_stat_t facts;
    Require(zip_source_stat(target.get(), &facts) == 0 && zip_source_open(target.get()) == 0);
    std::string bytes(facts.size, '\0');
    Require(zip_source_read(target.get(), bytes.data(), bytes.size()) ==
            static_cast<zip_int64_t>(bytes.size()));
    return bytes;
}

}  // namespace solvanta::platform
