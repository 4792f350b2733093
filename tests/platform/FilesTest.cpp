#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/Folders.h"

namespace solvanta::test {
namespace {

using platform::Files;

TEST(Files, WritesLeftToTheBackgroundKeepTheirOrderAndReportFailuresAtAPoll) {
    const TempFolder folder;
    const platform::Path save = folder.Path() / "save.dat";
    const platform::Path blocked = save / "below a file.dat";
    std::vector<std::string> failures;
    const Files::Failed note = [&](const std::string& error) { failures.push_back(error); };
    {
        Files files({folder.Path(), folder.Path(), folder.Path()});
        for (int version = 1; version <= 50; ++version) files.WriteSoon(save, std::to_string(version), note);
        EXPECT_EQ(files.Read(save), "50");

        files.WriteSoon(blocked, "lost", note);
        files.Flush();
        EXPECT_TRUE(failures.empty()) << "a failure is reported on the main thread";
        files.Poll();
        EXPECT_EQ(failures.size(), 1u);

        files.WriteSoon(save, "at the end", note);
    }
    EXPECT_EQ(Files({}).Read(save), "at the end");
    EXPECT_FALSE(Files({}).Exists(platform::Path(save) += ".partial"));
}

}  // namespace
}  // namespace solvanta::test
