// The server's database kept as the game keeps its records: checked when it is opened, with a last good copy
// that takes the place of a damaged or missing file, and set aside rather than lost when it cannot be read.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "standin/server/state/Database.h"

namespace solvanta::standin {

class KeptDatabase {
public:
    // `hadOne`: the server has kept its data in this folder before, so a database missing with its copy was
    // lost rather than never made. Throws DatabaseError when the database cannot be used (it refuses writes,
    // or the disk refuses it); damage never throws.
    KeptDatabase(const platform::Path& file, bool hadOne);

    // Takes the last good copy again, as it stands now. A copy that cannot be made leaves the one before, and
    // is told in the notes.
    void KeepCopy();

    // Whether the accounts of an earlier database are gone, with no good copy of them left. It stays so, for
    // the devices that still hold such an account.
    bool HasLostAccounts() const { return hasLostAccounts; }

    // What was wrong and what was done about it, a sentence each, for the server's owner.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

private:
    Database Open(bool hadOne);

    platform::Path file;
    std::vector<std::string> notes;
    bool hasLostAccounts = false;

public:
    Database database;
};

}  // namespace solvanta::standin
