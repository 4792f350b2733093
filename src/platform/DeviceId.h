// The device's unique id, which the server ties the player's account to. It is made at the first start and
// kept twice: under a key of the preferences, which are rewritten at every change, and in a file of its own
// that is written once and then only read. Either copy restores the other, so a damaged or lost preferences
// file leaves the device its account.
#pragma once

#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Preferences.h"

namespace solvanta::platform::DeviceId {

struct Recalled {
    std::string id;
    // Made at this start, as no copy held an id: a first start, or every copy was damaged or deleted.
    bool isNew = false;
    // A new id made because both copies of the old one were damaged: the account that the old one opened
    // cannot be reached from this device any more.
    bool isLost = false;
    std::vector<std::string> damage;  // What was set aside and read instead, in sentences for the log.
};

// The id, with both copies of it on the disk as far as the disk allows. A new one only when neither holds it.
Recalled Recall(Files& files, Preferences& preferences);

}  // namespace solvanta::platform::DeviceId
