// The two files of undelivered requests: a line of class names, and then the bodies.

#include "data/network/MustSendQueueData.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    using namespace TWGFramework::Network;
    const std::string typeList(TakeLine(input));
    const auto [queue, unread] = MustSendQueueData{std::string(input), typeList}.Read();
    const MustSendQueueData::Contents saved = MustSendQueueData::GetJSonString(queue, unread).Read();
    Require(saved.queue.size() == queue.size(), "saving a queue loses no request");
    Require(saved.unread.size() == unread.size(), "saving a queue keeps every entry that was kept aside");
}
