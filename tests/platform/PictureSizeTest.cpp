#include <gtest/gtest.h>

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

}  // namespace
}  // namespace solvanta::platform
