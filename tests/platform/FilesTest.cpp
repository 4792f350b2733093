/*
 * Tests how Files brings saves to the disk, at once or from a background thread, and what becomes
 * of them while the disk refuses. RefusingDisk refuses the files named to it until Refuse is given
 * an empty list. Flush lets the background try what waits, Poll then runs the failure callbacks on
 * the calling thread, and Finish tries again and returns the error that remains, if there is one.
 * The Files under test answers reads from bytes that still wait, so the tests look through a fresh
 * Files({}) to see what the disk holds. The last tests cover the copy of the previous content,
 * which stands in for a damaged file.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/SaveWriter.h"
#include "support/Folders.h"
#include "support/RefusingDisk.h"

namespace solvanta::test {
namespace {

using platform::Files;
using platform::Path;

TEST(Files, WritesLeftToTheBackgroundKeepTheirOrder) {
    const TempFolder folder;
    const Path save = folder.Path() / "save.dat";
    {
        // The block ends the life of files before the disk is looked at: its destructor has to
        // finish the writes that wait, or "at the end" would be lost.
        Files files({folder.Path(), folder.Path(), folder.Path()});
        for (int version = 1; version <= 50; ++version)
            files.WriteSoon(save, std::to_string(version), nullptr);
        // The newest version must be the answer whether its write is done or still waiting.
        EXPECT_EQ(files.Read(save), "50");
        files.WriteSoon(save, "at the end", nullptr);
    }
    EXPECT_EQ(Files({}).Read(save), "at the end");
    EXPECT_FALSE(Files({}).Exists(Path(save) += ".partial"));
}

// A change is written from the bytes that wait, not from a copy made on the writer's thread, which would hold
// a large download twice and leave that thread's memory behind.
TEST(Files, TheBackgroundWritesTheBytesThatWaitWithoutCopyingThem) {
    constexpr size_t Megabyte = 1 << 20;
    std::string bytes(4 * Megabyte, 'x');
    // Noted before the move. A string of four megabytes lies on the heap, and moving it hands over
    // that block, so the address stays the same unless the bytes are copied somewhere on the way.
    const char* const given = bytes.data();
    const char* written = nullptr;
    {
        // The writer's destructor, at the end of the block, must have let the change be written,
        // or written would still be null below. Only the addresses are compared there, as the
        // bytes may be gone.
        platform::BackgroundWriter writer(
            [&](const platform::Change& change) { written = change.bytes.data(); });
        writer.Add({"download", std::move(bytes)});
    }
    EXPECT_EQ(written, given);
}

// So is a save, whose bytes may change while they are written.
TEST(Files, ASaveIsWrittenFromTheBytesThatWaitWithoutCopyingThem) {
    constexpr size_t Megabyte = 1 << 20;
    std::string bytes(4 * Megabyte, 'x');
    const char* const given = bytes.data();
    const char* written = nullptr;
    {
        platform::SaveWriter writer([&](const Path&, std::string_view save) { written = save.data(); });
        platform::SaveChange save;
        // The bytes are moved twice, into the list here and into the writer by Add. A copy at
        // either step would change the address.
        save.files.emplace_back("save", std::move(bytes));
        writer.Add(std::move(save));
    }
    EXPECT_EQ(written, given);
}

// A save waits only for the saves that it names: the record for the requests, and the two requests files for
// each other. Whatever the cause of a refusal, every other file is written as if it were not there.
TEST(Files, ARefusedSaveHoldsUpOnlyTheSavesThatDependOnIt) {
    const std::errc causes[] = {std::errc::permission_denied, std::errc::operation_not_permitted,
                                std::errc::read_only_file_system, std::errc::io_error,
                                std::errc::no_space_on_device};
    for (const std::errc cause : causes) {
        SCOPED_TRACE(std::make_error_code(cause).message());
        const TempFolder folder;
        const Path names = folder.Path() / "names.dat";
        const Path requests = folder.Path() / "requests.dat";
        const Path record = folder.Path() / "record.dat";
        const Path other = folder.Path() / "other.dat";
        std::vector<std::string> failures;
        const Files::Failed note = [&](const std::string& error) { failures.push_back(error); };

        RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
        // Only requests.dat is refused, but names.dat is saved together with it, and the record
        // names both, so three files are held up by one.
        files.Refuse({"requests.dat"}, cause);
        files.WriteSoon(other, "untouched", note);
        files.WriteTogetherSoon({{names, "names"}, {requests, "requests"}}, note);
        files.WriteSoon(record, "credited", note, platform::Keeping::Save, {names, requests});
        // The file other is queued before the refused saves and again after them. Finding the
        // second text on the disk shows that the writer went past what it could not write.
        files.WriteSoon(other, "other", note);
        files.Flush();
        EXPECT_EQ(Files({}).Read(other), "other") << "a file that depends on nothing goes on";
        EXPECT_FALSE(std::filesystem::exists(record)) << "the record waits for its requests";
        ASSERT_TRUE(files.Unsaved());
        EXPECT_EQ(files.Unsaved()->cause, std::make_error_code(cause));
        EXPECT_TRUE(failures.empty()) << "a failure is reported on the main thread";
        files.Poll();
        EXPECT_EQ(failures.size(), 1u) << "once, however often it is tried";

        // The record is not on the disk yet, so these answers come from the bytes that wait:
        // "credited" is 8 bytes long.
        EXPECT_EQ(files.Read(record), "credited");
        EXPECT_EQ(files.Size(record), 8u);
        EXPECT_TRUE(files.Exists(record));
        // The write throws, but its bytes are kept: "again" takes the place of "credited" among
        // what waits and is what the file holds in the end.
        EXPECT_THROW(files.Write(record, "again", platform::Keeping::Save, {names, requests}),
                     platform::FileError)
            << "a write at once waits for what it depends on too";
        EXPECT_EQ(files.Read(record), "again");
        // A write at once that names no other file goes through while the others wait.
        files.Write(folder.Path() / "free.dat", "free");
        EXPECT_EQ(Files({}).Read(folder.Path() / "free.dat"), "free");

        files.WriteTogetherSoon({{names, "names 2"}, {requests, "requests 2"}}, note);
        EXPECT_TRUE(files.Finish()) << "still refused";
        // From here the disk takes everything, so Finish can write the pair and then the record
        // that depends on it.
        files.Refuse({});
        EXPECT_FALSE(files.Finish());
        EXPECT_FALSE(files.Unsaved());
        EXPECT_EQ(Files({}).Read(requests), "requests 2");
        EXPECT_EQ(Files({}).Read(names), "names 2");
        EXPECT_EQ(Files({}).Read(record), "again");
        files.Poll();
        // The second pair was refused too, yet the count stays at one: files that go on being
        // refused are not reported again.
        EXPECT_EQ(failures.size(), 1u);
    }
}

// While a file is refused it holds only its newest bytes, however often it is saved.
TEST(Files, ARefusedSaveHoldsOnlyItsNewestBytes) {
    const TempFolder folder;
    RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
    files.Refuse({"one.dat", "two.dat"});
    constexpr size_t SaveBytes = 20 << 10;
    constexpr int Saves = 5000;
    // uordblks is the number of bytes that malloc has handed out and not got back. It is read
    // after the set-up, so that the difference is what the saves hold.
    const size_t before = mallinfo2().uordblks;
    // The two files take turns, so it is not enough to replace a waiting save by the one queued
    // right after it. Even numbers go to one.dat, whose last save is 4998, all letters g; two.dat
    // ends with 4999, all letters h.
    for (int save = 0; save < Saves; ++save) {
        files.WriteSoon(folder.Path() / (save % 2 == 0 ? "one.dat" : "two.dat"),
                        std::string(SaveBytes, static_cast<char>('a' + save % 26)), nullptr);
    }
    files.Flush();
    const size_t held = mallinfo2().uordblks - before;
    // The newest bytes of both files take 40 KiB, and the limit of 200 KiB leaves room for
    // bookkeeping. Keeping all the saves would take about 100 MB.
    EXPECT_LT(held, 10 * SaveBytes) << "5,000 saves hold " << held << " bytes";
    EXPECT_EQ(files.Read(folder.Path() / "two.dat"),
              std::string(SaveBytes, static_cast<char>('a' + 4999 % 26)));
    files.Refuse({});
    EXPECT_FALSE(files.Finish());
    EXPECT_EQ(Files({}).Read(folder.Path() / "one.dat"),
              std::string(SaveBytes, static_cast<char>('a' + 4998 % 26)));
}

// Files refused one at a time and then saved together are one save from then on: the older bytes that waited
// on their own must never come back over the newer.
TEST(Files, FilesRefusedAloneAndThenSavedTogetherKeepTheirNewestBytes) {
    const TempFolder folder;
    const Path names = folder.Path() / "names.dat";
    const Path requests = folder.Path() / "requests.dat";
    RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
    files.Refuse({"names.dat", "requests.dat"});
    // Both writes throw, but their bytes go on waiting, as two separate saves that the pair below
    // has to replace.
    EXPECT_THROW(files.Write(names, "names 1"), platform::FileError);
    EXPECT_THROW(files.Write(requests, "requests 1"), platform::FileError);
    files.WriteTogetherSoon({{names, "names 2"}, {requests, "requests 2"}}, nullptr);
    files.Flush();
    EXPECT_EQ(files.Read(requests), "requests 2");

    files.Refuse({});
    // Had "names 1" or "requests 1" kept a place of its own among the waiting saves, it could be
    // written after the pair and win.
    EXPECT_FALSE(files.Finish());
    EXPECT_EQ(Files({}).Read(names), "names 2");
    EXPECT_EQ(Files({}).Read(requests), "requests 2");
    EXPECT_EQ(files.Read(requests), "requests 2");
}

// A quit tries the saves that wait once more, and what it says of them must be true: bytes that the file
// holds already are no change to lose, however full the disk.
TEST(Files, ASaveOfWhatTheFileHoldsIsNoChangeToLose) {
    const TempFolder folder;
    const Path same = folder.Path() / "same.dat";
    const Path changed = folder.Path() / "changed.dat";
    RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
    // Both files are on the disk before the refusals begin, so there is content to compare the
    // later saves with.
    files.Write(same, "kept");
    files.WriteSoon(changed, "first", nullptr);
    files.Flush();

    files.Refuse({"same.dat", "changed.dat"});
    // The file holds these bytes already, so there is nothing to write and no refusal to meet.
    EXPECT_NO_THROW(files.Write(same, "kept"));
    files.WriteSoon(same, "kept", nullptr);
    EXPECT_FALSE(files.Finish()) << "nothing was changed";

    // This save is queued first, but the error must name changed.dat, the one file of the two with
    // something to lose.
    files.WriteSoon(same, "kept", nullptr);
    files.WriteSoon(changed, "second", nullptr);
    const std::optional<platform::FileError> unsaved = files.Finish();
    ASSERT_TRUE(unsaved);
    EXPECT_NE(std::string(unsaved->what()).find("changed.dat"), std::string::npos) << unsaved->what();

    // Once the file is gone, having saved the same bytes before counts for nothing: a write is
    // needed, and it meets the refusal.
    std::filesystem::remove(same);
    EXPECT_THROW(files.Write(same, "kept"), platform::FileError) << "what someone else changed is no copy";
    files.Refuse({});
    EXPECT_FALSE(files.Finish());
    EXPECT_EQ(Files({}).Read(same), "kept");
}

// A file changed behind the game's back keeps its size and time where the change puts the time back, as a
// copy that keeps times or a restored backup does: only its bytes tell that it no longer holds the save.
TEST(Files, AFileChangedWithItsTimeKeptIsNoCopyOfTheSave) {
    const TempFolder folder;
    const Path save = folder.Path() / "save.dat";
    RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
    files.Write(save, "kept");
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(save);
    // "lost" is as long as "kept", so the size gives nothing away. The stream is a temporary that
    // closes at the end of this statement, so no later write can touch the time that the next one
    // puts back.
    std::ofstream(save, std::ios::binary | std::ios::trunc) << "lost";
    std::filesystem::last_write_time(save, time);

    files.Refuse({"save.dat"});
    // An exception here shows that the bytes were compared. Going by size and time alone, the
    // write would be skipped and "lost" would stay.
    EXPECT_THROW(files.Write(save, "kept"), platform::FileError);
    EXPECT_TRUE(files.Finish());
    files.Refuse({});
    EXPECT_FALSE(files.Finish());
    EXPECT_EQ(Files({}).Read(save), "kept");
}

// The disk still refuses blocked.dat when Finish is called. It can report success only if Remove
// has dropped the waiting bytes along with the file.
TEST(Files, ARemovedFileForgetsTheWritesThatWaitForIt) {
    const TempFolder folder;
    const Path blocked = folder.Path() / "blocked.dat";
    RefusingDisk files({folder.Path(), folder.Path(), folder.Path()});
    files.Refuse({"blocked.dat"});
    files.WriteSoon(blocked, "never", nullptr);
    files.WriteSoon(folder.Path() / "later.dat", "later", nullptr);
    files.Flush();
    ASSERT_TRUE(files.Unsaved());

    files.Remove(blocked);
    EXPECT_FALSE(files.Finish());
    EXPECT_FALSE(files.Exists(blocked));
    EXPECT_EQ(Files({}).Read(folder.Path() / "later.dat"), "later");
}

// Caches, downloads and logs can be made again, so one that cannot be written costs only itself.
TEST(Files, ASpareFileThatCannotBeWrittenIsDroppedAndHoldsUpNoSave) {
    const TempFolder folder;
    const Path cache = folder.Path() / "cache" / "events.json";
    const Path log = folder.Path() / "cache" / "Log" / "error.txt";
    const Path save = folder.Path() / "save.dat";
    // A folder that is not empty stands at the cache file's own path, so a plain Files fails to
    // write there without any help from RefusingDisk.
    std::filesystem::create_directories(cache / "in the way");
    std::vector<std::string> dropped;
    const Files::Failed note = [&](const std::string& error) { dropped.push_back(error); };

    Files files({folder.Path(), folder.Path(), folder.Path() / "cache"});
    files.WriteSoon(cache, "events", note, platform::Keeping::Spare);
    files.WriteSoon(save, "progress", nullptr);
    // Nothing above has made the Log folder, so the append has to make it.
    files.AppendSoon(log, "first\n", note);
    files.AppendSoon(log, "second\n", note);
    files.Flush();
    EXPECT_FALSE(files.Unsaved());
    EXPECT_EQ(Files({}).Read(save), "progress");
    EXPECT_EQ(Files({}).Read(log), "first\nsecond\n") << "entries keep their order";
    EXPECT_TRUE(std::filesystem::is_directory(cache)) << "a spare file sets nothing aside";
    files.Poll();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NE(dropped[0].find("events.json"), std::string::npos) << dropped[0];
    EXPECT_EQ(files.Read(cache), std::nullopt) << "forgotten, not kept in memory";

    files.WriteSoon(cache, "again", note, platform::Keeping::Spare);
    // A dropped spare file is no unsaved change, so a quit has nothing to warn of.
    EXPECT_FALSE(files.Finish());
    files.Poll();
    EXPECT_EQ(dropped.size(), 2u) << "each drop is told";
}

// A save that something else stands in for would be refused for good: that is set aside for a look, and the
// save is made.
TEST(Files, WhatStandsInTheWayOfASaveIsSetAside) {
    // In a case, file is what gets saved and inTheWay what stands there beforehand: the file's own
    // path, its partial copy or its parent folder. isSoon chooses between the background and a
    // write at once, as both have to clear the way.
    const struct {
        const char* name;
        const char* file;
        const char* inTheWay;
        bool isFolder;
        bool isSoon;
    } cases[] = {
        {"a folder in its place, soon", "save.dat", "save.dat", true, true},
        {"a folder in its place, at once", "save.dat", "save.dat", true, false},
        {"a folder in place of its partial copy", "save.dat", "save.dat.partial", true, true},
        {"a file in place of its folder", "records/save.dat", "records", false, true},
    };
    for (const auto& [name, file, inTheWay, isFolder, isSoon] : cases) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        const Path save = folder.Path() / file;
        const Path obstacle = folder.Path() / inTheWay;
        if (isFolder) {
            // The inner folder keeps the obstacle from being empty, so it cannot be deleted as an
            // empty folder or replaced by a rename.
            std::filesystem::create_directories(obstacle / "inside");
        } else {
            std::ofstream(obstacle) << "a file";
        }
        Files files({folder.Path(), folder.Path(), folder.Path() / "cache"});
        if (isSoon) {
            files.WriteSoon(save, "progress", nullptr);
            files.Flush();
        } else {
            files.Write(save, "progress");
        }
        EXPECT_FALSE(files.Unsaved());
        EXPECT_EQ(Files({}).Read(save), "progress");
        // The ending goes on the name of the obstacle and not of the save: a file called records
        // becomes records.unreadable, and the folder records can then be made.
        EXPECT_TRUE(std::filesystem::exists(Path(obstacle) += ".unreadable"));
    }
}

// The stand-in server keeps its files without the game's folders; a refusal there is thrown like any other.
TEST(Files, ASaveRefusedOutsideTheGamesFoldersIsThrown) {
    const TempFolder folder;
    // No folders are given, so the saved path lies in none of them, and "key" is still refused by
    // its file name.
    RefusingDisk files(platform::Folders{});
    files.Refuse({"key"});
    EXPECT_THROW(files.Write(folder.Path() / "keys" / "key", "secret"), platform::FileError);
}

TEST(Files, EachRefusalHasItsOwnWords) {
    using platform::WriteFault;
    // A used-up quota counts as a full disk, and a read-only file system as a lack of permission.
    // EISDIR stands for the codes that have no fault of their own.
    const std::pair<int, WriteFault> cases[] = {
        {ENOSPC, WriteFault::DiskFull},  {EDQUOT, WriteFault::DiskFull}, {EACCES, WriteFault::NotAllowed},
        {EROFS, WriteFault::NotAllowed}, {EIO, WriteFault::DeviceFault}, {EISDIR, WriteFault::Other},
    };
    for (const auto& [code, fault] : cases) {
        const platform::FileError error("Cannot write", std::error_code(code, std::generic_category()));
        EXPECT_EQ(platform::WriteFaultOf(error), fault) << code;
    }
    // An error made without a code must also fall under Other.
    EXPECT_EQ(platform::WriteFaultOf(platform::FileError("Cannot open the font")), WriteFault::Other);
}

// Whatever happens to a file that is written whole, a read finds either it or the content it replaced.
TEST(Files, ADamagedFileIsSetAsideForItsLastGoodCopy) {
    const TempFolder folder;
    const platform::Path save = folder.Path() / "save.dat";
    const platform::Path aside = folder.Path() / "save.dat.unreadable";
    Files files({folder.Path(), folder.Path(), folder.Path()});
    constexpr uintmax_t MaxBytes = 100;
    const auto isGood = [](std::string_view text) { return text.starts_with("good"); };
    // A new read at each call, so the tests see the files as the damage has left them. Content
    // counts as good if it starts with "good" and fits in MaxBytes.
    const auto read = [&] { return files.ReadKept(save, MaxBytes, isGood); };

    EXPECT_EQ(read().bytes, std::nullopt);
    EXPECT_TRUE(read().damage.empty()) << "a first run";
    files.Write(save, "good 1");
    // The first write replaces nothing, so there is no earlier content to keep as a copy.
    EXPECT_FALSE(files.Exists(platform::LastCopyOf(save)));

    // The text that is too long starts with "good" and has 104 bytes, so only the limit of 100 can
    // reject it. The missing file alone leaves nothing to set aside.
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
        // There must be a save to read here: "good 1" in the first round, and afterwards what the
        // round before wrote at its end.
        const std::string before = *files.Read(save);
        files.Write(save, latest);
        EXPECT_EQ(files.Read(platform::LastCopyOf(save)), before);
        damage();
        const platform::KeptContent found = read();
        EXPECT_EQ(found.bytes, before) << "at most the last change is lost";
        // A damaged file gives two entries, a missing one only a single entry, as nothing was
        // moved.
        EXPECT_EQ(found.damage.size(), isSetAside ? 2u : 1u);
        EXPECT_EQ(files.Exists(aside), isSetAside);
        // ReadKept returns the copy's bytes but does not put them back in the file's place. That
        // is why the round ends by writing the save again.
        EXPECT_FALSE(files.Exists(save));
        // Removed so that the next round finds only what its own damage has set aside.
        files.Remove(aside);
        files.Write(save, latest);
    }

    // One byte is left of the save and of its copy, too little to start with "good", so there is
    // nothing to fall back on.
    std::filesystem::resize_file(save, 1);
    std::filesystem::resize_file(platform::LastCopyOf(save), 1);
    const platform::KeptContent found = read();
    EXPECT_EQ(found.bytes, std::nullopt);
    EXPECT_EQ(found.damage.size(), 3u) << "both set aside, and nothing left";
    EXPECT_TRUE(files.Exists(platform::Path(save) += ".last.unreadable"));

    std::filesystem::create_directories(platform::LastCopyOf(save) / "in the way");
    // Both files were set aside above, so "good 8" replaces nothing. Only "good 9" has earlier
    // content to keep, and for that the folder in the copy's place has to give way.
    files.Write(save, "good 8");
    files.Write(save, "good 9");
    EXPECT_EQ(files.Read(platform::LastCopyOf(save)), "good 8") << "damage to the copy never stops a save";
}

// The second write leaves "1" as the last copy. If Remove took only the save, ReadKept would bring
// that old text back, since the check here accepts whatever it is given.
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
