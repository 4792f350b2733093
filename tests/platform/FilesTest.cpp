#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

// Whatever happens to a file that is written whole, a read finds either it or the content it replaced.
TEST(Files, ADamagedFileIsSetAsideForItsLastGoodCopy) {
    const TempFolder folder;
    const platform::Path save = folder.Path() / "save.dat";
    const platform::Path aside = folder.Path() / "save.dat.unreadable";
    Files files({folder.Path(), folder.Path(), folder.Path()});
    constexpr uintmax_t MaxBytes = 100;
    const auto isGood = [](std::string_view text) { return text.starts_with("good"); };
    const auto read = [&] { return files.ReadKept(save, MaxBytes, isGood); };

    EXPECT_EQ(read().bytes, std::nullopt);
    EXPECT_TRUE(read().damage.empty()) << "a first run";
    files.Write(save, "good 1");
    EXPECT_FALSE(files.Exists(platform::LastCopyOf(save)));

    const struct {
        const char* name;
        std::function<void()> damage;
        bool isSetAside = true;
    } cases[] = {
        {"cut", [&] { std::filesystem::resize_file(save, 2); }},
        {"zeroed", [&] { std::ofstream(save) << std::string(6, '\0'); }},
        {"too long", [&] { std::ofstream(save) << "good" << std::string(MaxBytes, ' '); }},
        {"a folder",
         [&] {
             std::filesystem::remove(save);
             std::filesystem::create_directories(save / "in the way");
         }},
        {"missing", [&] { std::filesystem::remove(save); }, false},
    };
    for (int version = 2; const auto& [name, damage, isSetAside] : cases) {
        SCOPED_TRACE(name);
        const std::string latest = "good " + std::to_string(version++);
        const std::string before = *files.Read(save);
        files.Write(save, latest);
        EXPECT_EQ(files.Read(platform::LastCopyOf(save)), before);
        damage();
        const platform::KeptContent found = read();
        EXPECT_EQ(found.bytes, before) << "at most the last change is lost";
        EXPECT_EQ(found.damage.size(), isSetAside ? 2u : 1u);
        EXPECT_EQ(files.Exists(aside), isSetAside);
        EXPECT_FALSE(files.Exists(save));
        files.Remove(aside);
        files.Write(save, latest);
    }

    std::filesystem::resize_file(save, 1);
    std::filesystem::resize_file(platform::LastCopyOf(save), 1);
    const platform::KeptContent found = read();
    EXPECT_EQ(found.bytes, std::nullopt);
    EXPECT_EQ(found.damage.size(), 3u) << "both set aside, and nothing left";
    EXPECT_TRUE(files.Exists(platform::Path(save) += ".last.unreadable"));

    std::filesystem::create_directories(platform::LastCopyOf(save) / "in the way");
    files.Write(save, "good 8");
    files.Write(save, "good 9");
    EXPECT_EQ(files.Read(platform::LastCopyOf(save)), "good 8") << "damage to the copy never stops a save";
}

TEST(Files, ARemovedFileTakesItsLastCopyAlong) {
    const TempFolder folder;
    const platform::Path save = folder.Path() / "save.dat";
    Files files({folder.Path(), folder.Path(), folder.Path()});
    files.Write(save, "1");
    files.Write(save, "2");
    files.Remove(save);
    EXPECT_EQ(files.ReadKept(save, 10, [](std::string_view) { return true; }).bytes, std::nullopt);
}

}  // namespace
}  // namespace solvanta::test
