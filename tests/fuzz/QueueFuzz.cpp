// The two files of undelivered requests: a line of class names, and then the bodies.

#include "data/network/MustSendQueueData.h"
#include "fuzz/Fuzz.h"

void solvanta::fuzz::Fuzz(std::string_view input) {
    using namespace TWGFramework::Network;
    const std::string typeList(TakeLine(input));
    const MustSendQueue queue = MustSendQueueData{std::string(input), typeList}.ToDic();
    Require(MustSendQueueData::GetJSonString(queue).ToDic().size() == queue.size(),
            "saving a queue loses no request");
}
