#include <gtest/gtest.h>

#include "platform/Images.h"
#include "platform/desktop/SdlServices.h"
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

}  // namespace
}  // namespace solvanta::platform
