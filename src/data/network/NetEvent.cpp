/*
 * Fills a request's envelope, writes its JSON body, and drops its handlers on one of two exclusive
 * paths: caching for must-send requests, cancelling for the rest.
 */
#include "data/network/NetEvent.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "platform/RecordJson.h"

namespace solvanta::TWGFramework::Network {

NetEvent::NetEvent(const NetRoute& route, platform::Json fields)
    : NetMessage{.messageType = route.messageType,
                 .version = DefineValues::Version(),
                 .uri = route.uri,
                 .ca_uid = DataManager::GetCAUID(),
                 .device_id = DefineValues::DeviceUniqueID(),
                 .device = DefineValues::DeviceType},
      fields(std::move(fields)),
      className(route.className),
      isMustSend(route.delivery == Delivery::MustSend) {}

std::string NetEvent::Body() const {
    platform::Json body = platform::ToJson(*this);
    for (const auto& [key, value] : fields.Members()) {
        // The envelope wins: a field of the request's own that is named uri, say, is left out of
        // the body.
        if (!body.Has(key)) body.Set(key, value);
    }
    return body.Dump();
}

bool NetEvent::IfNeedSetAsMustSend() {
    // A request that is already cached gives false too, so NetworkCore does not add its in-flight
    // copy to the queue again.
    if (!isMustSend || isFromFailedCache) return false;
    DropHandlers();
    isFromFailedCache = true;
    return true;
}

bool NetEvent::CancelCalling() {
    if (isMustSend) return false;
    DropHandlers();
    retryCount = 0;
    return true;
}

void NetEvent::DropHandlers() {
    readReply = nullptr;
    onSuccess = nullptr;
    onFailed = nullptr;
}

}  // namespace solvanta::TWGFramework::Network
