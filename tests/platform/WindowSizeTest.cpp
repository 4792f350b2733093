/*
 * Checks the size a window opens with and the file that remembers it. FitToScreen proposes a size
 * for a first start, OpeningSize prefers a remembered one that it trims to the screen, and
 * WindowSizeFile carries the size from one run to the next. A file that cannot be used counts as
 * no remembered size.
 */
#include "platform/WindowSize.h"

#include <gtest/gtest.h>

#include "support/Folders.h"
#include "support/Memory.h"

namespace solvanta::platform {
namespace {

constexpr WindowSize Smallest{480, 270};

TEST(WindowSize, AFirstWindowFillsMostOfTheUsableAreaInTheRightProportions) {
    // The tighter side sets the size at nine tenths, in exact 16:9. For 1920x1040 that is 936 high
    // and so 1664 wide; for the upright screen 1080 allows 972, and 960x540 fits within it. The
    // smallest size holds even where the screen is smaller.
    const std::pair<WindowSize, WindowSize> cases[] = {
        {{1280, 720}, {1152, 648}},  {{3840, 2160}, {3456, 1944}},
        {{1920, 1040}, {1664, 936}},  // A panel along one edge.
        {{1080, 1920}, {960, 540}},   // A screen turned upright.
        {{400, 300}, Smallest},
    };
    for (const auto& [usable, expected] : cases) {
        EXPECT_EQ(FitToScreen(usable, Smallest), expected) << usable.width << "x" << usable.height;
    }
}

TEST(WindowSize, TheRememberedSizeWinsWhileItAndItsFrameFitTheScreen) {
    // The frame takes 16 from the width and 48 from the height: 1920x1080 leaves 1904x1032, and
    // 1280x720 leaves 1264x672. A remembered size that fits keeps its own proportions, as 1000x900
    // does.
    const struct {
        std::optional<WindowSize> remembered;
        WindowSize usable;
        WindowSize expected;
    } cases[] = {
        {std::nullopt, {1920, 1080}, {1728, 972}},
        {WindowSize{1000, 900}, {1920, 1080}, {1000, 900}},
        {WindowSize{3456, 1944}, {1920, 1080}, {1904, 1032}},  // Chosen on a larger screen.
        {WindowSize{1280, 720}, {1280, 720}, {1264, 672}},  // As large as the screen: the frame needs room.
        {WindowSize{100, 100}, {1920, 1080}, Smallest},
    };
    for (const auto& [remembered, usable, expected] : cases) {
        EXPECT_EQ(OpeningSize(remembered, usable, Smallest), expected)
            << usable.width << "x" << usable.height;
    }
}

struct SizeFile : testing::Test {
    test::TempFolder folder;
    Files files{{{}, folder.Path(), folder.Path() / "cache"}};
    WindowSizeFile sizes{files};
};

TEST_F(SizeFile, KeepsTheSizeForTheNextStart) {
    EXPECT_EQ(sizes.Load(), std::nullopt);
    sizes.Save({1600, 900});
    EXPECT_EQ(WindowSizeFile(files).Load(), (WindowSize{1600, 900}));
}

TEST_F(SizeFile, ADamagedFileIsForgotten) {
    // Cut short, an array in place of an object, a missing height, and a negative width.
    for (const char* text :
         {"{\"width\": 1600", "[1600, 900]", R"({"width": 1600})", R"({"width": -5, "height": 900})"}) {
        files.Write(folder.Path() / "window.json", text);
        EXPECT_EQ(sizes.Load(), std::nullopt) << text;
    }
}

TEST_F(SizeFile, AFileLongerThanAnySizeIsForgottenUnread) {
    sizes.Save({1600, 900});
    std::filesystem::resize_file(folder.Path() / "window.json", test::Gigabyte);
    // Filled beforehand, so that the empty result below must come from Load.
    std::optional<WindowSize> loaded{{1, 1}};
    EXPECT_LT(test::PeakMegabytesDuring([&] { loaded = sizes.Load(); }), 100)
        << "a whole read takes the gigabyte";
    EXPECT_EQ(loaded, std::nullopt);
}

}  // namespace
}  // namespace solvanta::platform
