// The two files of undelivered requests: a line of class names, and then the bodies.

#include "data/network/MustSendQueueData.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    using namespace TWGFramework::Network;
    const std::string typeList(TakeLine(input));
    const MustSendQueueData::Contents read =
        MustSendQueueData{.data = std::string(input), .typeList = typeList}.Read();
    const MustSendQueueData::Contents saved =
        MustSendQueueData::GetJSonString(read.queue, read.unread).Read();
    Require(saved.queue.size() == read.queue.size(), "saving a queue loses no request");
    Require(saved.unread.size() == read.unread.size(),
            "saving a queue keeps every entry that was kept aside");
    Require(!saved.isDamaged, "what is saved passes its checks");
}
