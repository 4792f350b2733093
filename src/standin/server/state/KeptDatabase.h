// The server's database kept as the game keeps its records: checked when it is opened, with a last good copy
// that takes the place of a damaged or missing file, and set aside rather than lost when it cannot be read.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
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
    ~KeptDatabase();

    // Takes the last good copy again, as it stands now. A copy that cannot be made leaves the one before, and
    // is told in the notes.
    void KeepCopy();

    // A change was committed: the copy is taken again soon, on a thread of its own, so that a crash followed
    // by damage costs no answer that the device has since forgotten, and no request waits for the disk.
    void Changed();

    // Waits until the copies asked for are taken.
    void Settle();

    // Takes the copy a last time, as at a clean exit; nothing is copied later.
    void Finish();

    // Whether the accounts of an earlier database are gone, with no good copy of them left. It stays so, for
    // the devices that still hold such an account.
    bool HasLostAccounts() const { return hasLostAccounts; }

    // What was wrong and what was done about it, a sentence each, for the server's owner.
    std::vector<std::string> TakeNotes();

private:
    Database Open(bool hadOne);
    std::string CopyFrom(const Database& source) const;  // Gives why it failed, or nothing.
    void TellFailure(std::string failure);
    void CopyWhenChanged();
    void StopCopying();

    platform::Path file;
    std::vector<std::string> notes;
    bool hasLostAccounts = false;

    std::mutex copying;  // Guards the notes and what follows.
    std::condition_variable wake, settled;
    bool pending = false, busy = false, stopping = false;
    std::string lastFailure;  // A disk that refuses each copy is told once, not at each change.
    std::thread copier;

public:
    Database database;
};

}  // namespace solvanta::standin
