#include <gtest/gtest.h>

#include "platform/Archive.h"
#include "platform/Hash.h"
#include "platform/Url.h"

namespace solvanta::platform {
namespace {

TEST(Url, TellsWebAndLoopbackAddressesFromLookalikes) {
    const struct {
        const char* url;
        bool web, loopback;
    } cases[] = {
        {"https://example.test/a?b", true, false},
        {"HTTP://localhost:80/", true, true},
        {"http://127.0.0.1:9/api", true, true},
        {"http://[::1]:9", true, true},
        {"http://127.0.0.1.example.test/", true, false},
        {"http://localhost:80@example.test/", true, false},
        {"file:///etc/passwd", false, false},
        {"https://example.test/a b", false, false},
        {"https:///path", false, false},
        {"http", false, false},
    };
    for (const auto& [url, web, loopback] : cases) {
        EXPECT_EQ(IsWebUrl(url), web) << url;
        EXPECT_EQ(IsLoopbackUrl(url), loopback) << url;
    }
}

TEST(Url, FormsSurviveTheirEncoding) {
    const FormFields fields = {{"a b", "1&2=+%"}, {"empty", ""}, {"é", "~"}};
    EXPECT_EQ(EncodeForm(fields), "a%20b=1%262%3D%2B%25&empty=&%C3%A9=~");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    EXPECT_EQ(UnescapeUrl("a+%zz%4"), "a %zz%4");
    EXPECT_EQ(UrlFileName("https://host/a/b.png?next=/c#d"), "b.png");
}

constexpr size_t Roomy = 1 << 20;

TEST(Zip, ReadsWhatItWroteAndRefusesDamage) {
    const Archive entries = {{"empty", ""}, {"art/noise", RandomHex(500)}};
    const std::string bytes = WriteZip(entries);
    EXPECT_EQ(ReadZip(bytes, Roomy), entries);

    std::string flipped = bytes;
    flipped[200] ^= 1;
    EXPECT_FALSE(ReadZip(flipped, Roomy));
    EXPECT_FALSE(ReadZip(bytes.substr(0, bytes.size() / 2), Roomy));
    EXPECT_FALSE(ReadZip("", Roomy));
}

// A few kilobytes of zip may unpack to gigabytes, so the sizes are weighed before any entry is unpacked: a
// damaged entry is not even reached.
TEST(Zip, RefusesAnArchiveTooLargeUnpackedBeforeUnpackingIt) {
    const std::string bytes = WriteZip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    std::string damaged = bytes;
    // The first entry's data follows its 30-byte header, its name and its extra field.
    const auto header = [&](size_t offset) { return static_cast<uint8_t>(bytes[offset]); };
    damaged[30 + header(26) + header(28) + 1] ^= 1;

    std::string error;
    EXPECT_EQ(ReadZip(bytes, 1200, &error)->size(), 2u) << error;
    EXPECT_FALSE(ReadZip(damaged, 1200, &error));
    EXPECT_EQ(error, "the entry a is damaged");
    EXPECT_FALSE(ReadZip(damaged, 1199, &error));
    EXPECT_EQ(error, "it would unpack to more than 1199 bytes");

    Archive many;
    for (int entry = 0; entry <= 4096; ++entry) many[std::to_string(entry)] = "";
    EXPECT_FALSE(ReadZip(WriteZip(many), Roomy, &error));
    EXPECT_EQ(error, "4097 entries, more than 4096");
}

// The end record at a zip's end says how many entries its directory holds. An archive may promise far more
// than the limit in a few bytes, so that count is read before the archive is opened, from every end record
// that the reader might take, whatever the directory holds.
TEST(Zip, RefusesAnArchiveOfTooManyEntriesFromItsEndRecord) {
    const std::string small = WriteZip({{"a", "x"}});
    const size_t end = small.size() - 22;
    const auto littleEndian = [](uint64_t value, size_t width) {
        std::string bytes;
        for (size_t index = 0; index < width; ++index)
            bytes += static_cast<char>(value >> (8 * index) & 0xFF);
        return bytes;
    };
    const auto promising = [&](std::string bytes, size_t at, uint64_t count) {
        return bytes.replace(at + 8, 4, littleEndian(count, 2) + littleEndian(count, 2));
    };
    // A 64-bit end record and its locator, put between the directory and the end record.
    const std::string zip64 = [&] {
        std::string record = "PK\x06\x06" + littleEndian(44, 8) + std::string(12, '\0') +
                             littleEndian(1'000'000, 8) + littleEndian(1'000'000, 8) + std::string(16, '\0');
        const std::string locator =
            "PK\x06\x07" + littleEndian(0, 4) + littleEndian(end, 8) + littleEndian(1, 4);
        return small.substr(0, end) + record + locator + small.substr(end);
    }();
    // A comment that holds another end record.
    const std::string commented = [&] {
        const std::string comment = promising(small.substr(end), 0, 60'000);
        return small.substr(0, end + 20) + littleEndian(comment.size(), 2) + comment;
    }();

    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"the end record raised", promising(small, end, 5000), "5000 entries, more than 4096"},
        {"its 64-bit record", zip64, "1000000 entries, more than 4096"},
        {"a second end record in the comment", commented, "60000 entries, more than 4096"},
    };
    for (const auto& [name, bytes, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ReadZip(bytes, Roomy, &error)) << name;
        EXPECT_EQ(error, expected) << name;
    }
    EXPECT_TRUE(ReadZip(small.substr(0, end + 20) + littleEndian(4, 2) + "note", Roomy)) << "a plain comment";
}

}  // namespace
}  // namespace solvanta::platform
