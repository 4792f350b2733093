// The two files that carry undelivered requests from one run to the next: one of their bodies, one of their
// class names.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/network/NetEvent.h"

namespace solvanta::TWGFramework::Network {

// Requests by their index.
using MustSendQueue = std::map<int, NetEvent>;

// A whole entry of the files that this build cannot read: of a class it does not know, as a later build may
// write, or a second body under one number. It is never sent, but it is written back after the requests, so
// that nothing is lost of it.
struct UnreadRequest {
    std::string className;  // Empty where the names had none.
    std::string body;
};

struct MustSendQueueData {
    struct Contents {
        MustSendQueue queue;
        std::vector<UnreadRequest> unread;
        bool isDamaged = false;  // An entry failed its check; what could be was read from the last good copy.
    };

    std::string data;
    std::string typeList;
    std::string lastData;  // The last good copy of the requests, which a damaged entry is taken from.

    static MustSendQueueData GetJSonString(const MustSendQueue& queue,
                                           const std::vector<UnreadRequest>& unread = {});

    // A damaged entry, or a run of them, is taken from the last good copy. Where that does not hold it, the
    // requests after it are left out too, since the server would have them out of order, unless the names say
    // it was of a kind that none of them depends on. A whole entry that this build cannot send is logged and
    // kept aside.
    Contents Read() const;
    MustSendQueue ToDic() const { return Read().queue; }

    static MustSendQueueData Load();
    // Once a damaged entry is found, so that the next save keeps the last good copy.
    static void SetAsideDamaged();

    // A failure is logged, and gives false.
    bool Save() const;
    // The same in the background: the failure is logged later.
    void SaveSoon() const;
};

}  // namespace solvanta::TWGFramework::Network
