#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Images.h"
#include "platform/desktop/SdlServices.h"
#include "support/Folders.h"
#include "support/Pictures.h"

namespace solvanta::platform {
namespace {

TEST(PictureSize, IsReadFromTheHeaderOfWhatTheEncodersWrite) {
    const std::shared_ptr<Images> images = MakeImages();
    for (const PictureSize size : {PictureSize{1, 1}, PictureSize{768, 432}, PictureSize{90, 1100}}) {
        const Bitmap bitmap(size.width, size.height, {10, 20, 30, 255});
        EXPECT_EQ(ReadPictureSize(images->EncodePng(bitmap)), size);
        EXPECT_EQ(ReadPictureSize(images->EncodeJpeg(bitmap)), size);
    }
}

TEST(PictureSize, NeedsOnlyTheHeaderAndRefusesWhatIsCutOffOrNoPicture) {
    using namespace std::string_literals;
    const std::string jpeg = MakeImages()->EncodeJpeg(Bitmap(40, 30));
    const size_t frame = jpeg.find("\xff\xc0");
    ASSERT_NE(frame, jpeg.npos);
    // Fill bytes and a restart marker before the frame header are allowed; neither carries a length.
    const std::string padded = jpeg.substr(0, frame) + "\xff\xff\xff\xd0"s + jpeg.substr(frame);

    const struct {
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {test::PngHeaderOnly(30000, 30000), PictureSize{30000, 30000}},
        {jpeg.substr(0, frame + 9), PictureSize{40, 30}},
        {padded, PictureSize{40, 30}},
        {test::PngHeaderOnly(30000, 30000).substr(0, 20), std::nullopt},
        {test::PngHeaderOnly(-1, 5), std::nullopt},
        {jpeg.substr(0, frame + 8), std::nullopt},
        {jpeg.substr(0, frame) + "\xff\xda\0\x02"s + jpeg.substr(frame), std::nullopt},
        {"\xff\xd8\xff\xe0\0\0"s + jpeg.substr(2), std::nullopt},
        {"<html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, size] : cases)
        EXPECT_EQ(ReadPictureSize(bytes), size) << testing::PrintToString(bytes);
}

TEST(PictureSize, AJpegOfMoreScansThanEncodersWriteIsRefused) {
    std::stringstream read;
    read << std::ifstream(test::SourceFolder() / "tests/support/progressive.jpg", std::ios::binary).rdbuf();
    const std::string progressive = read.str();
    const std::shared_ptr<Images> images = MakeImages();
    EXPECT_EQ(CountJpegScans(progressive), 10u);
    EXPECT_EQ(CountJpegScans(images->EncodeJpeg(Bitmap(40, 30, {200, 10, 10, 255}))), 1u);

    // The decoder only warns of a scan that refines what is refined already, and goes through it again.
    const size_t lastScan = progressive.rfind("\xff\xda");
    const size_t end = progressive.rfind("\xff\xd9");
    std::string repeated = progressive.substr(0, end);
    for (size_t scan = 10; scan <= MaxJpegScans; ++scan)
        repeated += progressive.substr(lastScan, end - lastScan);
    repeated += "\xff\xd9";
    EXPECT_EQ(CountJpegScans(repeated), MaxJpegScans + 1);
    EXPECT_TRUE(images->Decode(progressive));
    EXPECT_FALSE(images->Decode(repeated));
}

TEST(PictureSize, APngWhosePixelsInflatePastItsRowsIsFoundAfterItsRows) {
    using namespace std::string_literals;
    constexpr size_t Excess = 64 << 20;
    const test::PngFormat interlaced{.width = 2, .height = 2, .colourType = 2, .interlaced = true};
    // The first pass holds the top left pixel, the sixth the top right one, the seventh the lower row.
    const std::string passes = "\0\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\x0a\x0b\x0c"s;
    const std::string palette = "\0\x00\x01\x02"s;
    const struct {
        std::string name, bytes;
        bool inflatesPast;
    } cases[] = {
        {"plain", test::InflatingPng(64, 64, 0), false},
        {"inflating", test::InflatingPng(64, 64, Excess), true},
        {"interlaced", test::PngOf(interlaced, passes), false},
        {"interlaced and inflating", test::PngOf(interlaced, passes, Excess), true},
        {"palette",
         test::PngOf({.width = 3, .height = 1, .colourType = 3, .palette = std::string(9, 'p')}, palette),
         false},
        {"grey of one bit",
         test::PngOf({.width = 9, .height = 1, .bitDepth = 1, .colourType = 0}, "\0\xa5\x80"s), false},
        {"one row too many", test::PngOf({.width = 1, .height = 1}, "\0\x01\x02\x03\x04\0\x01\x02\x03\x04"s),
         true},
        {"our own encoder's", MakeImages()->EncodePng(Bitmap(300, 200, {1, 2, 3, 4})), false},
        {"jpeg", MakeImages()->EncodeJpeg(Bitmap(30, 20)), false},
        {"no picture", "<html>", false},
    };
    for (const auto& [name, bytes, inflatesPast] : cases)
        EXPECT_EQ(InflatesPastItsRows(bytes), inflatesPast) << name;

    size_t shipped = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::ShareFolder())) {
        if (entry.path().extension() != ".png") continue;
        std::stringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_FALSE(InflatesPastItsRows(read.str())) << entry.path();
        ++shipped;
    }
    EXPECT_GT(shipped, 10u);
}

// Every JPEG that the game ships or serves stays well within the limit on scans, and decodes.
TEST(PictureSize, EveryRealJpegIsWithinTheLimitOnScans) {
    const std::shared_ptr<Images> images = MakeImages();
    size_t real = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::ShareFolder())) {
        if (entry.path().extension() != ".jpg") continue;
        std::stringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_LE(CountJpegScans(read.str()), MaxJpegScans / 4) << entry.path();
        EXPECT_TRUE(images->Decode(read.str())) << entry.path();
        ++real;
    }
    EXPECT_GT(real, 0u);
}

}  // namespace
}  // namespace solvanta::platform
