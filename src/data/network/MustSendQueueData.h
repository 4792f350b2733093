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

// An entry of the files that this build cannot read: damaged, or of a class it does not know, as a later
// build may write. It is never sent, but it is written back after the requests, so that nothing is lost of
// it.
struct UnreadRequest {
    std::string className;  // Empty where the names had none.
    std::string body;
};

struct MustSendQueueData {
    struct Contents {
        MustSendQueue queue;
        std::vector<UnreadRequest> unread;
    };

    std::string data;
    std::string typeList;

    static MustSendQueueData GetJSonString(const MustSendQueue& queue,
                                           const std::vector<UnreadRequest>& unread = {});

    // An entry that cannot be read is logged and kept aside, and costs no other.
    Contents Read() const;
    MustSendQueue ToDic() const { return Read().queue; }

    static MustSendQueueData Load();

    // A failure is logged, and gives false.
    bool Save() const;
    // The same in the background: the failure is logged later.
    void SaveSoon() const;
};

}  // namespace solvanta::TWGFramework::Network
