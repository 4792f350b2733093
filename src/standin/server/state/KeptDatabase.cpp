#include "standin/server/state/KeptDatabase.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>

#include "standin/server/state/AccountStore.h"

namespace solvanta::standin {
namespace {

namespace fs = std::filesystem;
using platform::Path;

constexpr const char* Journals[] = {"", "-wal", "-shm"};

// What a file at the database's place, or at its copy's, turned out to be.
struct Verdict {
    enum Kind { Missing, Sound, Damaged } kind;
    std::string why;
    bool isEmpty = false;
};

// The tables that hold the accounts, as the server makes them. A file without them is no database of ours,
// however sound.
std::vector<std::pair<std::string, std::vector<std::string>>> AccountTables() {
    Database reference = Database::InMemory();
    AccountStore(reference).CreateTables();
    std::vector<std::pair<std::string, std::vector<std::string>>> tables;
    for (std::string& name : reference.Run("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        std::vector<std::string> columns = reference.Columns(name);
        tables.emplace_back(std::move(name), std::move(columns));
    }
    return tables;
}

// Only damage is a verdict: anything else that goes wrong (a disk that refuses, a file that may not be
// read) is thrown, since setting the file aside would not help.
Verdict Check(const std::function<Database()>& open, std::optional<Database>& opened) {
    try {
        Database database = open();
        if (std::optional<std::string> flaw = database.Flaw())
            return {Verdict::Damaged, "its check finds " + *flaw};
        // The first start makes every table in one step with the file, so one without any was left by a
        // start that ended before it, and held nothing.
        if (database.First("SELECT count(*) FROM sqlite_master") == "0") return {Verdict::Missing, {}};
        for (const auto& [table, columns] : AccountTables()) {
            if (database.Columns(table) != columns)
                return {Verdict::Damaged, fmt::format("it has no table {} as the server keeps it", table)};
        }
        opened.emplace(std::move(database));
    } catch (const DatabaseError& error) {
        if (!error.isDamage) throw;
        return {Verdict::Damaged, error.what()};
    }
    return {Verdict::Sound, {}};
}

// A database file opens with a header of its own, so an emptied file, or one of anything else, is known
// before the library is asked, which would take an empty file for a new database.
Verdict Look(const Path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return {Verdict::Missing, {}};
    if (status.type() != fs::file_type::regular) return {Verdict::Damaged, "something else is in its place"};
    constexpr std::string_view Header{"SQLite format 3", 16};
    std::string start(Header.size(), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DatabaseError(fmt::format("Cannot read {}: {}", file.string(), std::strerror(errno)));
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (in.gcount() == 0) return {Verdict::Damaged, "it is empty", true};
    if (start != Header) return {Verdict::Damaged, "it holds no database"};
    return {Verdict::Sound, {}};
}

// Moves the file and its journals to a name that no earlier damage has taken, so that each is kept for
// a look, and gives that name.
Path SetAside(const Path& file) {
    const Path base = Path(file) += ".unreadable";
    std::vector<Path> names;
    for (const char* journal : Journals) names.push_back(Path(base) += journal);
    const Path aside = Path(base) += platform::FreeSuffix(names);
    for (const char* journal : Journals) {
        const Path from = Path(file) += journal;
        std::error_code error;
        if (fs::symlink_status(from, error).type() == fs::file_type::not_found) continue;
        fs::rename(from, Path(aside) += journal, error);
        if (error)
            throw DatabaseError(fmt::format("Cannot set {} aside: {}", from.string(), error.message()));
    }
    return aside;
}

// Removes a database that holds nothing, with its journals.
void Forget(const Path& file) {
    for (const char* journal : Journals) {
        std::error_code error;
        fs::remove(Path(file) += journal, error);
        if (error) throw DatabaseError(fmt::format("Cannot remove {}: {}", file.string(), error.message()));
    }
}

bool HasJournals(const Path& file) {
    std::error_code ignored;
    return fs::exists(Path(file) += "-wal", ignored) || fs::exists(Path(file) += "-shm", ignored);
}

}  // namespace

KeptDatabase::KeptDatabase(const Path& file, bool hadOne) : file(file), database(Open(hadOne)) {
    if (database.IsReadOnly())
        throw DatabaseError(fmt::format("Cannot write {}: it is read-only", file.string()));
    // A real write, so that a database that cannot take one is known at the start and not at each request.
    Database::Transaction transaction(database);
    database.Run("CREATE TABLE IF NOT EXISTS keeping (name TEXT PRIMARY KEY, value TEXT)");
    AccountStore(database).CreateTables();
    if (hasLostAccounts) database.Run("INSERT OR IGNORE INTO keeping VALUES ('lost', datetime('now'))");
    database.Run("REPLACE INTO keeping VALUES ('opened', datetime('now'))");
    transaction.Commit();
    hasLostAccounts = database.First("SELECT value FROM keeping WHERE name = 'lost'").has_value();
    KeepCopy();
    copier = std::thread([this] { CopyWhenChanged(); });
}

KeptDatabase::~KeptDatabase() {
    StopCopying();
}

// The opened database is the one that was checked, so that its journal, which holds the latest requests,
// is read with it.
Database KeptDatabase::Open(bool hadOne) {
    platform::Files({}).CreateFolder(file.parent_path());
    std::optional<Database> opened;
    const Path copy = platform::LastCopyOf(file);
    Verdict found = Look(file);
    // The library writes a new file's header only after its journal is on the disk, so a first start that
    // ended meanwhile leaves an empty file where nothing was ever kept.
    if (found.isEmpty && !hadOne && Look(copy).kind == Verdict::Missing) found = {Verdict::Missing, {}};
    if (found.kind == Verdict::Sound) found = Check([&] { return Database(file); }, opened);
    if (opened) return std::move(*opened);
    if (found.kind == Verdict::Missing && fs::exists(file)) Forget(file);
    if (found.kind == Verdict::Damaged) {
        const Path aside = SetAside(file);
        notes.push_back(
            fmt::format("The database {} is set aside as {}: {}", file.string(), aside.string(), found.why));
    } else if (HasJournals(file)) {
        // Journals without their database would be read into the copy that takes its place.
        SetAside(file);
    }

    Verdict copied = Look(copy);
    if (copied.kind == Verdict::Sound) copied = Check([&] { return Database::ReadOnly(copy); }, opened);
    if (opened) {
        opened->CopyTo(file);
        opened.reset();
        notes.push_back(fmt::format("The database {} is {}, and its last good copy takes its place",
                                    file.string(), found.kind == Verdict::Missing ? "missing" : "damaged"));
        return Database(file);
    }
    if (copied.kind == Verdict::Damaged) {
        const Path aside = SetAside(copy);
        notes.push_back(fmt::format("Its last good copy {} is set aside as {} too: {}", copy.string(),
                                    aside.string(), copied.why));
    }
    hasLostAccounts = hadOne || found.kind == Verdict::Damaged || copied.kind == Verdict::Damaged;
    if (hasLostAccounts) {
        notes.push_back(
            fmt::format("No good copy of the database {} is left, so a new one is made; a device that "
                        "names an account of the old one keeps its progress, and is told so",
                        file.string()));
    }
    return Database(file);
}

void KeptDatabase::KeepCopy() {
    TellFailure(CopyFrom(database));
}

std::string KeptDatabase::CopyFrom(const Database& source) const {
    try {
        source.CopyTo(platform::LastCopyOf(file));
    } catch (const DatabaseError& error) {
        return error.what();
    }
    return {};
}

void KeptDatabase::TellFailure(std::string failure) {
    const std::lock_guard lock(copying);
    if (!failure.empty() && failure != lastFailure) {
        notes.push_back(
            fmt::format("No new copy of the database {} could be made, so the one before is kept: {}",
                        file.string(), failure));
    }
    lastFailure = std::move(failure);
}

void KeptDatabase::Changed() {
    const std::lock_guard lock(copying);
    pending = true;
    wake.notify_one();
}

void KeptDatabase::Settle() {
    std::unique_lock lock(copying);
    settled.wait(lock, [&] { return stopping || (!pending && !busy); });
}

void KeptDatabase::Finish() {
    StopCopying();
    KeepCopy();
}

std::vector<std::string> KeptDatabase::TakeNotes() {
    const std::lock_guard lock(copying);
    return std::exchange(notes, {});
}

// Copies through a connection of its own: in the database's journal mode its reading holds up no request,
// and the copy is whole as of one moment. It only reads, so that a file removed meanwhile is not made anew
// and copied over the good copy. Changes made while a copy is taken ask for the next one.
void KeptDatabase::CopyWhenChanged() {
    std::optional<Database> reader;
    std::unique_lock lock(copying);
    for (;;) {
        wake.wait(lock, [&] { return pending || stopping; });
        if (stopping) return;
        pending = false;
        busy = true;
        lock.unlock();
        std::string failure;
        try {
            if (!reader) reader.emplace(Database::ReadOnly(file));
            failure = CopyFrom(*reader);
        } catch (const DatabaseError& error) {
            failure = error.what();
        }
        if (!failure.empty()) reader.reset();  // Opened afresh, in case the file was put back meanwhile.
        TellFailure(std::move(failure));
        lock.lock();
        busy = false;
        settled.notify_all();
    }
}

void KeptDatabase::StopCopying() {
    {
        const std::lock_guard lock(copying);
        stopping = true;
        wake.notify_one();
        settled.notify_all();
    }
    if (copier.joinable()) copier.join();
}

}  // namespace solvanta::standin
