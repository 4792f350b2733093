// What all requests to the game server share, and all its replies.
#pragma once

#include <optional>
#include <string>

#include "data/network/NetworkDefines.h"
#include "platform/Record.h"

namespace solvanta::TWGFramework::Network {

enum class Delivery {
    Once,      // Lost when it fails.
    MustSend,  // Kept, across runs, until the server has it.
};

// The facts of one kind of request. Each request record names its own as Route, and its reply as Reply.
struct NetRoute {
    const char* className;
    const char* uri;
    Enum_NetMessageType messageType;
    Delivery delivery = Delivery::Once;
};

// The envelope, whose keys come before the request's own.
struct NetMessage {
    int messageIdx = 0;
    Enum_NetMessageType messageType{};
    int version = 0;
    std::string uri;
    std::string ca_uid;
    std::string device_id;
    std::string device;
    RECORD_FIELDS(messageIdx, messageType, version, uri, ca_uid, device_id, device)
};

// The base of a request that says all in its envelope.
struct NoFields {
    template <class Visitor>
    void VisitFields(Visitor&) {}
};

struct Net_ResultBase {
    bool result = false;
    int messageIdx = 0;
    int error = 0;
    RECORD_FIELDS(result, messageIdx, error)

    // Whether the reply holds all that its handler needs. One that does not counts as a failed request.
    bool IsComplete() const { return true; }
};

// The usual reply: one record under "data".
template <class Record>
struct Net_Result : Net_ResultBase {
    using Data = Record;

    std::optional<Data> data;
    RECORD_FIELDS_AFTER(Net_ResultBase, data)

    bool IsComplete() const { return data.has_value(); }
};

// The body of a failed call. A result of false means that the server has rejected the request for good.
struct NetErrorMessage {
    bool result = false;
    Enum_NetErrorCode error = Enum_NetErrorCode::Ok;
    std::string error_name;
    std::string error_message;
    RECORD_FIELDS(result, error, error_name, error_message)
};

}  // namespace solvanta::TWGFramework::Network
