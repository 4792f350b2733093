// The two files that carry undelivered requests from one run to the next: one of their bodies, one of their
// class names.
#pragma once

#include <map>
#include <string>

#include "data/network/NetEvent.h"

namespace solvanta::TWGFramework::Network {

// Requests by their index.
using MustSendQueue = std::map<int, NetEvent>;

struct MustSendQueueData {
    std::string data;
    std::string typeList;

    static MustSendQueueData GetJSonString(const MustSendQueue& queue);

    // Damage is logged and ends the reading; the requests before it are kept.
    MustSendQueue ToDic() const;

    static MustSendQueueData Load();

    // A failure is logged, and gives false.
    bool Save() const;
    // The same in the background: the failure is logged later.
    void SaveSoon() const;
};

}  // namespace solvanta::TWGFramework::Network
