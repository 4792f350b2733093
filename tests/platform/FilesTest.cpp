#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/Folders.h"

namespace solvanta::test {
namespace {

using platform::Files;
using platform::Path;

TEST(Files, WritesLeftToTheBackgroundKeepTheirOrder) {
    const TempFolder folder;
    const Path save = folder.Path() / "save.dat";
    {
        Files files({folder.Path(), folder.Path(), folder.Path()});
        for (int version = 1; version <= 50; ++version)
            files.WriteSoon(save, std::to_string(version), nullptr);
        EXPECT_EQ(files.Read(save), "50");
        files.WriteSoon(save, "at the end", nullptr);
    }
    EXPECT_EQ(Files({}).Read(save), "at the end");
    EXPECT_FALSE(Files({}).Exists(Path(save) += ".partial"));
}

// A folder where the first file should go refuses it, until it is taken away.
TEST(Files, AFailedWriteHoldsUpTheLaterOnesWhichAreReadFromMemoryUntilItIsMade) {
    const TempFolder folder;
    const Path first = folder.Path() / "first.dat";
    const Path second = folder.Path() / "second.dat";
    std::filesystem::create_directories(first / "in the way");
    std::vector<std::string> failures;
    const Files::Failed note = [&](const std::string& error) { failures.push_back(error); };

    Files files({folder.Path(), folder.Path(), folder.Path()});
    files.WriteSoon(first, "one", note);
    files.WriteSoon(second, "two", note);
    files.Flush();
    ASSERT_TRUE(files.Unsaved());
    EXPECT_TRUE(failures.empty()) << "a failure is reported on the main thread";
    files.Poll();
    EXPECT_EQ(failures.size(), 1u) << "once, however often it is tried";

    EXPECT_FALSE(std::filesystem::exists(second)) << "nothing overtakes the failed write";
    EXPECT_EQ(files.Read(second), "two");
    EXPECT_EQ(files.Size(second), 3u);
    EXPECT_TRUE(files.Exists(second));
    EXPECT_THROW(files.Write(second, "three"), platform::FileError) << "a write at once waits its turn too";
    EXPECT_EQ(files.Read(second), "three");

    files.WriteSoon(first, "one again", note);
    EXPECT_TRUE(files.Finish()) << "still in the way";
    std::filesystem::remove_all(first);
    EXPECT_FALSE(files.Finish());
    EXPECT_FALSE(files.Unsaved());
    EXPECT_EQ(Files({}).Read(first), "one again");
    EXPECT_EQ(Files({}).Read(second), "three");
    files.Poll();
    EXPECT_EQ(failures.size(), 1u);
}

TEST(Files, ARemovedFileForgetsTheWritesThatWaitForIt) {
    const TempFolder folder;
    const Path blocked = folder.Path() / "blocked.dat";
    std::filesystem::create_directories(blocked / "in the way");
    Files files({folder.Path(), folder.Path(), folder.Path()});
    files.WriteSoon(blocked, "never", nullptr);
    files.WriteSoon(folder.Path() / "later.dat", "later", nullptr);
    files.Flush();
    ASSERT_TRUE(files.Unsaved());

    files.Remove(blocked);
    EXPECT_FALSE(files.Finish());
    EXPECT_FALSE(files.Exists(blocked));
    EXPECT_EQ(Files({}).Read(folder.Path() / "later.dat"), "later");
}

TEST(Files, EachRefusalHasItsOwnWords) {
    using platform::WriteFault;
    const std::pair<int, WriteFault> cases[] = {
        {ENOSPC, WriteFault::DiskFull},  {EDQUOT, WriteFault::DiskFull}, {EACCES, WriteFault::NotAllowed},
        {EROFS, WriteFault::NotAllowed}, {EIO, WriteFault::DeviceFault}, {EISDIR, WriteFault::Other},
    };
    for (const auto& [code, fault] : cases) {
        const platform::FileError error("Cannot write", std::error_code(code, std::generic_category()));
        EXPECT_EQ(platform::WriteFaultOf(error), fault) << code;
    }
    EXPECT_EQ(platform::WriteFaultOf(platform::FileError("Cannot open the font")), WriteFault::Other);
}

}  // namespace
}  // namespace solvanta::test
