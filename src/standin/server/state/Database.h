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
    using std::runtime_error::runtime_error;
};

class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    explicit Database(const platform::Path& file);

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
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace solvanta::standin
