#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Images.h"
#include "platform/desktop/JpegDecoder.h"
#include "platform/desktop/SdlServices.h"
#include "support/DecoderScans.h"
#include "support/Folders.h"
#include "support/Inflation.h"
#include "support/Pictures.h"
#include "support/PngRows.h"

namespace solvanta::platform {
namespace {

constexpr PictureSize Any{1 << 14, 1 << 14};

// The PNG with its first block of compressed pixels made one of a kind that does not exist, and the checksum
// of the chunk that holds it made right again, so that only the inflating finds it damaged.
std::string WithDamagedPixels(std::string png) {
    constexpr size_t ZlibHeaderBytes = 2;
    constexpr char ReservedLastBlock = 0x07;
    const size_t type = png.find("IDAT");
    size_t length = 0;
    for (size_t at = type - 4; at < type; ++at) length = length << 8 | static_cast<uint8_t>(png[at]);
    png[type + 4 + ZlibHeaderBytes] = ReservedLastBlock;
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + type), static_cast<uInt>(4 + length)));
    for (int at = 3; at >= 0; --at, crc >>= 8) png[type + 4 + length + at] = static_cast<char>(crc & 0xff);
    return png;
}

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

// Each check comes before the work that it spares, whatever the use: the declared size before any pixel, the
// inflation before the decoder inflates, and the decoder holds a cut-off JPEG to be no picture.
TEST(PictureSize, TheOneDecodeRefusesWhatItsUseDoesNotTake) {
    const std::shared_ptr<Images> images = MakeImages();
    const std::string jpeg = images->EncodeJpeg(Bitmap(64, 64, {200, 10, 10, 255}));
    std::string scanMarkers;
    for (size_t scan = 0; scan <= MaxJpegScans; ++scan) scanMarkers += std::string("\xff\xda\0\x02", 4);
    const struct {
        std::string name, bytes, refusal;
    } cases[] = {
        {"within", images->EncodePng(Bitmap(64, 48)), ""},
        {"a PNG with what would be scans in a JPEG", images->EncodePng(Bitmap(64, 48)) + scanMarkers, ""},
        {"wider", images->EncodePng(Bitmap(65, 48)),
         "it has 65 x 48 pixels, and the most it takes is 64 x 64"},
        {"a header alone", test::PngHeaderOnly(30000, 30000), "it has 30000 x 30000 pixels"},
        {"inflating", test::InflatingPng(64, 64, 64 << 20), "its pixels inflate to more than 64 x 64 take"},
        {"a PNG whose pixels are damaged", WithDamagedPixels(images->EncodePng(Bitmap(64, 48))),
         "the decoder finds it damaged"},
        {"a PNG cut off", images->EncodePng(test::Noise(64, 48)).substr(0, 2000), "it is cut off"},
        {"a whole JPEG", jpeg, ""},
        {"a JPEG cut off", jpeg.substr(0, jpeg.size() - 40), "it is cut off"},
        {"no picture", "<html>", "it is no PNG or JPEG whose size can be read"},
    };
    for (const auto& [name, bytes, refusal] : cases) {
        SCOPED_TRACE(name);
        const DecodedPicture decoded = images->Decode(bytes, {64, 64});
        EXPECT_EQ(decoded.bitmap.has_value(), refusal.empty());
        EXPECT_THAT(decoded.refusal, testing::StartsWith(refusal));
    }
}

// Our walk finds the scans that the decoder goes through, whatever lies between its segments; the decoder
// only warns of a scan that refines what is refined already, and goes through it again.
TEST(PictureSize, JpegScansAreCountedAsTheDecoderCountsThem) {
    using namespace std::string_literals;
    const std::shared_ptr<Images> images = MakeImages();
    const struct {
        std::string name, bytes;
        size_t scans;
    } cases[] = {
        {"progressive", test::ProgressiveJpeg(10), 10},
        {"baseline", images->EncodeJpeg(Bitmap(40, 30, {200, 10, 10, 255})), 1},
        {"repeated", test::ProgressiveJpeg(MaxJpegScans + 1), MaxJpegScans + 1},
        {"empty comments", test::ProgressiveJpeg(MaxJpegScans + 1, "\xff\xfe\0\0"s), MaxJpegScans + 1},
        {"comments of one byte", test::ProgressiveJpeg(MaxJpegScans + 1, "\xff\xfe\0\x01"s),
         MaxJpegScans + 1},
        {"bytes that are no marker", test::ProgressiveJpeg(MaxJpegScans + 1, "junk\0\xff\0"s),
         MaxJpegScans + 1},
        {"fill and restart markers", test::ProgressiveJpeg(20, "\xff\xff\xff\xd3"s), 20},
    };
    for (const auto& [name, bytes, scans] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::DecoderScans(bytes), scans);
        EXPECT_EQ(CountJpegScans(bytes), scans);
        EXPECT_EQ(images->Decode(bytes, Any).bitmap.has_value(), scans <= MaxJpegScans);
    }
}

// Past the limit, the decoder stops by itself at the scan after it, so no walk of ours can be got round.
TEST(PictureSize, TheJpegDecoderStopsItselfPastTheLimitOnScans) {
    EXPECT_TRUE(DecodeJpeg(test::ProgressiveJpeg(MaxJpegScans), {64, 64}).bitmap);
    const DecodedPicture many = DecodeJpeg(test::ProgressiveJpeg(MaxJpegScans + 1), {64, 64});
    EXPECT_FALSE(many.bitmap);
    EXPECT_EQ(many.refusal, "it has more than 100 scans");
}

// Our own count of what the rows take agrees with the decoder, which refuses a picture whose pixels inflate
// past them and takes every other.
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
    const std::shared_ptr<Images> images = MakeImages();
    for (const auto& [name, bytes, inflatesPast] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(test::InflatesPastItsRows(bytes), inflatesPast);
        const DecodedPicture decoded = images->Decode(bytes, Any);
        EXPECT_EQ(decoded.refusal.starts_with("its pixels inflate to more than"), inflatesPast);
        if (name != "no picture") {
            EXPECT_EQ(decoded.bitmap.has_value(), !inflatesPast) << decoded.refusal;
        }
    }

    size_t shipped = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::ShareFolder())) {
        if (entry.path().extension() != ".png") continue;
        std::stringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        EXPECT_FALSE(test::InflatesPastItsRows(read.str())) << entry.path();
        ++shipped;
    }
    EXPECT_GT(shipped, 10u);
}

// The guard lives in the decoder's own pass: a picture's pixels are inflated once, just as far as its rows,
// and a picture whose data goes on is refused a row past them however far it would go.
TEST(PictureSize, APngIsInflatedOnceAndNoFurtherThanItsRows) {
    constexpr int Width = 300, Height = 200;
    constexpr uint64_t Row = 1 + Width * sizeof(Pixel), Rows = Height * Row;
    const std::shared_ptr<Images> images = MakeImages();
    const std::string png = images->EncodePng(test::Noise(Width, Height));
    const std::string inflating = test::InflatingPng(Width, Height, size_t{1} << 30);

    const test::InflationCount whole;
    EXPECT_TRUE(images->Decode(png, Any).bitmap);
    EXPECT_EQ(whole.Since().streams, 1u);
    EXPECT_EQ(whole.Since().bytes, Rows);

    const test::InflationCount refused;
    EXPECT_EQ(images->Decode(inflating, Any).refusal, "its pixels inflate to more than 300 x 200 take");
    EXPECT_EQ(refused.Since().streams, 1u);
    EXPECT_LE(refused.Since().bytes, Rows + Row);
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
        EXPECT_TRUE(images->Decode(read.str(), Any).bitmap) << entry.path();
        ++real;
    }
    EXPECT_GT(real, 0u);
}

}  // namespace
}  // namespace solvanta::platform
