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
constexpr zip_int64_t MaxEntries = 4096;
constexpr time_t EntryDate = 1'000'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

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
    const Source source = SourceOf(bytes);
    const Zip zip = Open(source, ZIP_RDONLY);
    if (!zip || bytes.empty()) return refuse("not a zip archive");

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > MaxEntries) return refuse(fmt::format("{} entries, more than {}", count, MaxEntries));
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
