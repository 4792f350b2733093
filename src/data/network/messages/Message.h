// Puts a request record together with its handlers and hands it to the transport.
#pragma once

#include <memory>

#include "data/network/NetworkClient.h"
#include "platform/RecordJson.h"

namespace solvanta::TWGFramework::Network {

template <class Request>
class Message {
public:
    using Reply = typename Request::Reply;

    explicit Message(const Request& request, const char* uri = Request::Route.uri)
        : event(Request::Route, platform::ToJson(request)) {
        event.uri = uri;
    }

    // The handler only ever sees a complete reply.
    Message& OnReply(std::function<void(Reply&)> handler) {
        const auto reply = std::make_shared<Reply>();
        event.readReply = [reply](const platform::Json& json) {
            return ReadJson(json, *reply) && reply->IsComplete();
        };
        event.onSuccess = [reply, handler] { handler(*reply); };
        return *this;
    }

    Message& OnFailed(std::function<void()> fallback) {
        event.onFailed = std::move(fallback);
        return *this;
    }

    // Once the app is quitting, nothing goes out any more.
    void Enqueue() {
        if (const Ref<NetworkClient> client = NetworkClient::Instance())
            client->SendToServer(std::move(event));
    }

    NetEvent event;
};

}  // namespace solvanta::TWGFramework::Network
