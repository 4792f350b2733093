#include "standin/server/state/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace solvanta::standin {
namespace {

// A second copy of the game may be using the same file.
constexpr int BusyWaitMilliseconds = 1000;

constexpr mode_t OwnerOnly = 0600;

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

}  // namespace

Database::Database(const platform::Path& file) : connection(nullptr, sqlite3_close) {
    KeepToOwner(file);
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, BusyWaitMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");  // The game forgets a request once it is answered.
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
    if (code != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection.get()));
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
