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

TEST(Zip, ReadsWhatItWroteAndRefusesDamage) {
    const Archive entries = {{"empty", ""}, {"art/noise", RandomHex(500)}};
    const std::string bytes = WriteZip(entries);
    EXPECT_EQ(ReadZip(bytes), entries);

    std::string flipped = bytes;
    flipped[200] ^= 1;
    EXPECT_FALSE(ReadZip(flipped));
    EXPECT_FALSE(ReadZip(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(ReadZip(""));
}

}  // namespace
}  // namespace solvanta::platform
