// A request on its way through the transport, with the handlers of its sender.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/network/NetMessage.h"
#include "platform/Json.h"

namespace solvanta::TWGFramework::Network {

struct NetEvent : NetMessage {
    NetEvent() = default;

    // Fills the envelope from the player and the device.
    NetEvent(const NetRoute& route, platform::Json fields);

    bool isFromFailedCache = false;
    RECORD_FIELDS_AFTER(NetMessage, isFromFailedCache)

    platform::Json fields;  // The request's own.
    const char* className = "";
    bool isMustSend = false;
    int retryCount = 0;
    std::optional<NetErrorMessage> errorMessage;

    // Takes the reply in, and is false when it is of no use. Only after true does onSuccess follow.
    std::function<bool(const platform::Json&)> readReply;
    std::function<void()> onSuccess;
    std::function<void()> onFailed;

    std::string Body() const;

    // Turns a must-send request into a cached one, which never calls back. False for all others.
    bool IfNeedSetAsMustSend();

    // Drops the handlers, unless the request must be sent.
    bool CancelCalling();

private:
    void DropHandlers();
};

}  // namespace solvanta::TWGFramework::Network
