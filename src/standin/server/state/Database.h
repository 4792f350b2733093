// A SQLite file. Values always travel as bound parameters, never inside the statement's text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Files.h"

struct sqlite3;

namespace solvanta::standin {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(const std::string& message, bool isDamage = false)
        : std::runtime_error(message), isDamage(isDamage) {}

    // The file holds something that is no sound database, rather than the disk refusing it.
    bool isDamage;
};

class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // Opens the file for reading and writing, and makes it when it is missing.
    explicit Database(const platform::Path& file);
    // Opens one that exists for reading alone, as when a copy is checked.
    static Database ReadOnly(const platform::Path& file);
    // One that lives in memory, for what the server's tables should be.
    static Database InMemory();

    // Lets go of the file, so that it is whole by itself. Nothing may be run after.
    void Close() { connection.reset(); }

    // Whether the file refuses writes, as a read-only file does, although it opened.
    bool IsReadOnly() const;

    // Writes the whole database to another file, which takes the place of the one there only once it is on
    // the disk, and which needs no journal beside it. Throws DatabaseError.
    void CopyTo(const platform::Path& file) const;

    // What the database's own check finds wrong, or nothing; whether a table exists with these columns.
    std::optional<std::string> Flaw();
    std::vector<std::string> Columns(std::string_view table);

    // Runs one statement and gives the first column of its rows.
    std::vector<std::string> Run(const char* statement, Parameters parameters = {});
    std::optional<std::string> First(const char* statement, Parameters parameters = {});

    // Undoes everything done during its life unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& database;
    };

private:
    struct Raw {};
    Database(Raw, const char* name, int flags);

    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace solvanta::standin
