#include "standin/server/state/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace solvanta::standin {
namespace {

// A second copy of the game may be using the same file.
constexpr int BusyWaitMilliseconds = 1000;

constexpr mode_t OwnerOnly = 0600;
// A connection used only for copying keeps so few pages in its cache.
constexpr const char* SmallCache = "PRAGMA cache_size = 16";

// The accounts are guarded by nothing but their device ids, so no other user of the machine may read
// them. SQLite gives its journal files the mode of the database file, so that file is made first; a file
// of an older run is narrowed too.
void KeepToOwner(const platform::Path& file) {
    if (const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly); made >= 0) close(made);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const platform::Path path = platform::Path(file) += suffix;
        std::error_code absent;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, absent);
    }
}

// The data reach the disk before the file's name leads to them, and the name before this returns.
void SyncAndRename(const platform::Path& from, const platform::Path& to) {
    const auto sync = [](const platform::Path& path, int flags) {
        const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
        const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
        if (descriptor >= 0) close(descriptor);
        return synced;
    };
    if (!sync(from, O_RDONLY)) throw DatabaseError("Cannot write " + from.string() + ": " + strerror(errno));
    // A folder in the copy's place would refuse it for good, and holds nothing of ours.
    std::error_code ignored;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(to, ignored)))
        std::filesystem::remove_all(to, ignored);
    if (rename(from.c_str(), to.c_str()) != 0)
        throw DatabaseError("Cannot write " + to.string() + ": " + strerror(errno));
    sync(to.parent_path().empty() ? "." : to.parent_path(), O_RDONLY | O_DIRECTORY);
}

}  // namespace

Database::Database(Raw, const char* name, int flags) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name, &opened, flags, nullptr);
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, BusyWaitMilliseconds);
}

Database::Database(const platform::Path& file)
    : Database((KeepToOwner(file), Raw{}), file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");  // The game forgets a request once it is answered.
}

// Only copies read through it, page by page, so it keeps few of them: a cache of the whole database would
// stay with the copying thread for the rest of the run.
Database Database::ReadOnly(const platform::Path& file) {
    Database database(Raw{}, file.c_str(), SQLITE_OPEN_READONLY);
    database.Run(SmallCache);
    return database;
}

Database Database::InMemory() {
    return Database(Raw{}, ":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(connection.get(), "main") == 1;
}

// Held while a copy is written: another server on the same folder writes to the same names, and each would
// remove the other's half-written file. The system lets go of it should the process be killed.
class CopyLock {
public:
    explicit CopyLock(const platform::Path& file) : name(platform::Path(file) += ".lock") {
        descriptor = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OwnerOnly);
        while (descriptor >= 0 && flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (descriptor < 0) throw DatabaseError("Cannot write " + name.string() + ": " + strerror(errno));
    }
    ~CopyLock() { close(descriptor); }
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

private:
    platform::Path name;
    int descriptor;
};

void Database::CopyTo(const platform::Path& file) const {
    const CopyLock lock(file);
    const platform::Path partial = platform::Path(file) += ".partial";
    // The backup gives the copy the journal mode of this database, so any of the journals may be left.
    const auto clear = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(platform::Path(partial) += suffix, ignored);
    };
    clear();
    try {
        KeepToOwner(partial);
        Database copy(Raw{}, partial.c_str(), SQLITE_OPEN_READWRITE);
        copy.Run(SmallCache);
        sqlite3_backup* backup = sqlite3_backup_init(copy.connection.get(), "main", connection.get(), "main");
        if (!backup) copy.Check(sqlite3_errcode(copy.connection.get()));
        const int stepped = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        // A failed step leaves its code on the backup, not on either connection.
        if (stepped != SQLITE_DONE) throw DatabaseError(sqlite3_errstr(stepped));
        copy.Check(finished);
        // A copy in the journal's mode would need that journal beside it to be whole.
        copy.Run("PRAGMA journal_mode = DELETE");
        copy.Close();
        SyncAndRename(partial, file);
    } catch (const DatabaseError&) {
        clear();
        throw;
    }
}

std::optional<std::string> Database::Flaw() {
    const std::vector<std::string> found = Run("PRAGMA quick_check");
    if (found.size() == 1 && found.front() == "ok") return std::nullopt;
    return found.empty() ? "its check gives nothing" : found.front();
}

std::vector<std::string> Database::Columns(std::string_view table) {
    return Run("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table});
}

std::vector<std::string> Database::Run(const char* statement, Parameters parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    int position = 0;
    for (const auto& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            const char* bytes = text->empty() ? "" : text->data();  // A null pointer would bind NULL.
            Check(sqlite3_bind_text64(prepared, ++position, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(prepared, ++position, std::get<int64_t>(parameter)));
        }
    }

    std::vector<std::string> column;
    int code = 0;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        column.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, 0));
    }
    if (code != SQLITE_DONE) Check(code);
    return column;
}

std::optional<std::string> Database::First(const char* statement, Parameters parameters) {
    auto column = Run(statement, parameters);
    if (column.empty()) return std::nullopt;
    return std::move(column.front());
}

void Database::Check(int code) const {
    if (code == SQLITE_OK) return;
    const int kind = code & 0xff;
    const char* message = connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(code);
    throw DatabaseError(message, kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB);
}

Database::Transaction::Transaction(Database& database) : database(database) {
    database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.Run("COMMIT");
}

}  // namespace solvanta::standin
