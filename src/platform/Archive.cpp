#include "platform/Archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <tuple>

namespace solvanta::platform {
namespace {

constexpr zip_uint64_t MaxUnpackedSize = 256 << 20;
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

}  // namespace

std::optional<Archive> ReadZip(std::string_view bytes) {
    const Source source = SourceOf(bytes);
    const Zip zip = Open(source, ZIP_RDONLY);
    if (!zip || bytes.empty()) return std::nullopt;

    Archive entries;
    zip_uint64_t allowance = MaxUnpackedSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(zip.get(), index, 0, &facts) != 0 || facts.size > allowance) return std::nullopt;
        allowance -= facts.size;

        // The checksum is only verified by a read that meets the end, so ask for a byte too many.
        std::string content(facts.size + 1, '\0');
        const Entry entry(zip_fopen_index(zip.get(), index, 0), zip_fclose);
        if (!entry) return std::nullopt;
        const zip_int64_t read = zip_fread(entry.get(), content.data(), content.size());
        if (read != static_cast<zip_int64_t>(facts.size) || zip_fread(entry.get(), &content.back(), 1) != 0) {
            return std::nullopt;
        }
        content.pop_back();
        entries[facts.name] = std::move(content);
    }
    return entries;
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
